/*
 * Keeps the scene tree, in which a parent's slot owns each child, and Adopt and Detach move that
 * ownership. Two kinds of state follow a change: the flags in the slots, which UpdateSlot carries
 * up towards the root, and the activity, which UpdateActivity carries down the subtree. Hooks run
 * from lists gathered beforehand, as they may change the tree. A destroyed object goes to the
 * world's mDestroyed, so its own methods can still finish.
 */
#include "engine/scene/Object.h"

#include "engine/base/FatalError.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cxxabi.h>

namespace orlivane {

namespace {

// Takes its arguments by value, as the coroutine's frame outlives the call of CallAfter that made
// it.
Routine WaitThenCall(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

} // namespace

Object::~Object() = default;

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + mName : mName;
}

Object* Object::Parent() const {
    return mParent == &mWorld.Root() ? nullptr : mParent;
}

void Object::SetParent(Object& parent) {
    if (HasEnded() || mParent == &parent)
        return;
    parent.Adopt(Detach());
    UpdateActivity();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(mChildren.size());
    for (const ChildSlot& child : mChildren)
        children.push_back(child.object.get());
    return children;
}

// Each call matches one name and hands the rest down: "Top/Title" looks for the child "Top", which
// then looks for "Title". The first child of that name decides, so a later sibling of the same
// name is not tried.
Object* Object::Find(std::string_view path) const {
    if (path.empty())
        return const_cast<Object*>(this);
    const auto slash = path.find('/');
    const auto rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const ChildSlot& child : mChildren)
        if (child.object->mName == path.substr(0, slash))
            return child.object->Find(rest);
    return nullptr;
}

Object& Object::Child(std::string_view path) const {
    if (Object* child = Find(path))
        return *child;
    throw FatalError("the object \"{}\" has no child \"{}\"", Path(), path);
}

void Object::Destroy() {
    if (HasEnded())
        return;
    // Marked first, so that a hook that destroys this object or one below it again returns at
    // HasEnded. Once detached, the tree has no active parent, so UpdateActivity disables it before
    // DestroyComponents runs OnDestroy.
    EndTree();
    mWorld.mDestroyed.push_back(Detach());
    UpdateActivity();
    DestroyComponents();
}

void Object::DestroyChildren() {
    for (Object* child : Children())
        child->Destroy();
}

void Object::SetActive(bool active) {
    mActive = active;
    UpdateSlot();
    UpdateActivity();
}

Vec2 Object::WorldPosition() const {
    return mParent ? mParent->WorldTransform() * mPosition : mPosition;
}

void Object::SetWorldPosition(Vec2 position) {
    mPosition = mParent ? mParent->WorldTransform().Inverse() * position : position;
}

Affine Object::WorldTransform() const {
    return mParent ? mParent->WorldTransform() * LocalTransform() : LocalTransform();
}

Handle<RunningRoutine> Object::Start(Routine routine) {
    return mWorld.mRoutines.Start(*this, std::move(routine));
}

void Object::CallAfter(float seconds, std::function<void()> call) {
    Start(WaitThenCall(seconds, std::move(call)));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->mParent = this;
    ChildSlot& slot = mChildren.emplace_back(ChildSlot{std::move(child)});
    slot.object->Fill(slot);
    Object& adopted = *slot.object;
    UpdateSlot();
    return adopted;
}

std::unique_ptr<Object> Object::Detach() {
    ChildSlot& slot = Slot();
    std::unique_ptr<Object> self = std::move(slot.object);
    Object& parent = *std::exchange(mParent, nullptr);
    std::erase_if(parent.mChildren, [](const ChildSlot& child) { return !child.object; });
    parent.UpdateSlot();
    return self;
}

/// From the last child back, as the one that has just been adopted is the one most often asked for.
Object::ChildSlot& Object::Slot() const {
    std::vector<ChildSlot>& siblings = mParent->mChildren;
    return *std::find_if(siblings.rbegin(), siblings.rend(),
                         [this](const ChildSlot& child) { return child.object.get() == this; });
}

// Asks mActive, not the activity in the hierarchy: an inactive ancestor already clears its own
// slot, which keeps a walk from coming here. Children are judged by their slots alone, so no
// subtree is searched.
bool Object::Fill(ChildSlot& slot) const {
    const bool occupied =
        mActive && (!mComponents.empty() || std::ranges::any_of(mChildren, &ChildSlot::occupied));
    const bool drawn = mActive && (!mDrawing.empty() || std::ranges::any_of(mChildren, &ChildSlot::drawn));
    if (slot.occupied == occupied && slot.drawn == drawn)
        return false;
    slot.occupied = occupied;
    slot.drawn = drawn;
    return true;
}

// A slot depends on its object and the slots just below that, so the first one that stays the same
// ends the climb. The top object has no parent and thus no slot.
void Object::UpdateSlot() {
    for (Object* object = this; object->mParent; object = object->mParent)
        if (!object->Fill(object->Slot()))
            return;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->mOwner = this;
    Component& attached = *mComponents.emplace_back(std::move(component));
    // Asked before ObjectBuilder calls Load, so a component whose answer depends on its settings
    // needs RefreshDrawing afterwards.
    if (attached.AffectsDrawing())
        mDrawing.push_back(&attached);
    UpdateSlot();
    return attached;
}

void Object::RefreshDrawing() {
    mDrawing.clear();
    for (const auto& component : mComponents)
        if (component->AffectsDrawing())
            mDrawing.push_back(component.get());
    UpdateSlot();
}

/// The whole subtree is marked before any hook runs, so a hook sees a settled tree and is free to change it.
void Object::UpdateActivity() {
    std::vector<Component*> affected;
    MarkActivity(mParent && mParent->mActiveInHierarchy, affected);
    for (Component* component : affected)
        component->UpdateLiveness();
}

// Stops where the result stays the same, as the activity below depends on it: a child that is
// inactive by its own flag stays so whatever its parent does. The children's components go in
// before the object's own.
void Object::MarkActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && mActive;
    if (active == mActiveInHierarchy)
        return;
    mActiveInHierarchy = active;
    if (!active)
        StopRoutines();
    for (const ChildSlot& child : mChildren)
        child.object->MarkActivity(active, affected);
    for (const auto& component : mComponents)
        affected.push_back(component.get());
}

void Object::CollectComponents(std::vector<Component*>& into) const {
    for (const ChildSlot& child : mChildren)
        child.object->CollectComponents(into);
    for (const auto& component : mComponents)
        into.push_back(component.get());
}

void Object::DestroyComponents() {
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components)
        component->Destroy();
}

void Object::EndTree() {
    End();
    for (const ChildSlot& child : mChildren)
        child.object->EndTree();
}

void Object::FailForLackOf(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw FatalError("the object \"{}\" has no {}", Path(), name ? name.get() : type.name());
}

} // namespace orlivane
