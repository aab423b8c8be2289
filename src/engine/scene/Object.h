#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace orlivane {

class Routine;
class RunningRoutine;

/// A named node of the scene tree: a transform, components and children. The World makes and owns it.
///
/// Any callback may destroy any object, its own included: the object leaves the game at once, but its memory
/// lasts to the end of the step.
class Object final : public Tracked {
public:
    ~Object();

    World& GetWorld() const { return mWorld; }
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // The tree

    /// Null for a root of the scene.
    Object* Parent() const;
    /// Keeps the local transform, and becomes the last child.
    void SetParent(Object& parent);
    std::size_t ChildCount() const { return mChildren.size(); }
    Object& ChildAt(std::size_t index) const { return *mChildren[index].object; }
    /// Calls with each child that is active itself and holds something: a component, or such a child of its
    /// own. A walk over the live tree, such as drawing it, finds nothing elsewhere, and this reads nothing of
    /// the children that it passes over: the idle members of a pool, or empty holders kept for what may come
    /// to be shown, which together can be most of a busy scene.
    template <class Visit>
    void ForEachOccupiedChild(Visit&& visit) const {
        for (const ChildSlot& child : mChildren)
            if (child.occupied)
                visit(static_cast<const Object&>(*child.object));
    }
    /// The same for drawing: each child that is active itself and holds a component that affects drawing,
    /// or such a child of its own.
    template <class Visit>
    void ForEachDrawnChild(Visit&& visit) const {
        for (const ChildSlot& child : mChildren)
            if (child.drawn)
                visit(static_cast<const Object&>(*child.object));
    }
    /// For a walk over a tree that is cold in the caches, each asks for a part of the object ahead of use:
    /// the object itself (what a walk reads of it spans up to two cache lines), the lists that drawing reads,
    /// and the components in them.
    void PrefetchSelf() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    void PrefetchLists() const {
        __builtin_prefetch(mDrawing.data());
        __builtin_prefetch(mChildren.data());
    }
    void PrefetchDrawing() const {
        for (const Component* component : mDrawing)
            __builtin_prefetch(component);
    }
    /// A copy, so a loop over it may destroy or move them.
    std::vector<Object*> Children() const;
    /// The descendant at a path such as "Top/Title/Label", active or not; null if there is none.
    Object* Find(std::string_view path) const;
    /// The same for a descendant that the template must have: a FatalError if there is none.
    Object& Child(std::string_view path) const;

    void Destroy();
    void DestroyChildren();
    /// Spares a root of the scene when another scene loads.
    void KeepAcrossScenes() { mKept = true; }

    bool IsActive() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // The transform

    Vec2 LocalPosition() const { return mPosition; }
    void SetLocalPosition(Vec2 position) { mPosition = position; }
    Vec2 LocalScale() const { return mScale; }
    void SetLocalScale(Vec2 scale) { mScale = scale; }
    void SetLocalScale(float scale) { mScale = Vec2{scale}; }
    /// Degrees, anticlockwise.
    float LocalRotation() const { return mRotation; }
    void SetLocalRotation(float degrees) { mRotation = degrees; }
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Affine LocalTransform() const { return Affine::From(mPosition, mRotation, mScale); }
    Affine WorldTransform() const;

    // Components

    /// Adds a component from code; its OnCreate and OnEnable have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
        component.Create();
        component.UpdateLiveness();
        return static_cast<T&>(component);
    }

    /// The first component of that type, or null. It searches, so keep the result where speed matters.
    template <class T>
    T* TryGet() const {
        for (const auto& component : mComponents)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// For a component that code gives to an object of a template, the first time it is needed.
    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }

    /// A component that the template must have, here or on the descendant at `path`: a FatalError if not.
    template <class T>
    T& Get(std::string_view path = {}) const {
        const Object& holder = Child(path);
        if (T* found = holder.TryGet<T>())
            return *found;
        holder.FailForLackOf(typeid(T));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    /// Those that affect drawing, in the same order.
    const std::vector<const Component*>& DrawingComponents() const { return mDrawing; }
    /// After whether a component affects drawing may have changed.
    void RefreshDrawing();

    // Routines

    /// Runs the routine up to its first wait. It ends when this object is destroyed or goes inactive, and
    /// does not run at all on an object that is inactive.
    Handle<RunningRoutine> Start(Routine routine);
    /// A timed call: a routine that waits in game time and then calls.
    void CallAfter(float seconds, std::function<void()> call);
    void StopRoutines() { ++mRoutineEpoch; }

private:
    friend class ObjectBuilder;
    friend class RunningRoutine;
    friend class World;

    Object(World& world, std::string name) : mWorld(world), mName(std::move(name)) {}

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void UpdateActivity();
    void MarkActivity(bool parentActive, std::vector<Component*>& affected);
    void CollectComponents(std::vector<Component*>& into) const;
    void DestroyComponents();
    void EndTree();
    [[noreturn]] void FailForLackOf(const std::type_info& type) const;

    /// A child, and whether a walk over the live tree must go there, kept where the parent's walk reads it
    /// anyway: a walk for anything at all, and one that draws.
    struct ChildSlot {
        std::unique_ptr<Object> object;
        bool occupied = false;
        bool drawn = false;
    };

    /// The slot that holds this object in its parent's children.
    ChildSlot& Slot() const;
    /// Sets what the slot says of this object; false if that was already so.
    bool Fill(ChildSlot& slot) const;
    /// After this object's activity, components or children have changed, and on up the tree as far as
    /// that changes a slot.
    void UpdateSlot();

    // What a drawing walks over comes first, to share as few cache lines as it can.
    std::vector<ChildSlot> mChildren;
    std::vector<const Component*> mDrawing;
    std::vector<std::unique_ptr<Component>> mComponents;
    Vec2 mPosition{0};
    Vec2 mScale{1};
    float mRotation = 0;
    bool mActive = true;
    bool mActiveInHierarchy = true;
    bool mKept = false;
    // A routine runs only while the number it started under stands, so stopping all is one increment.
    unsigned mRoutineEpoch = 0;
    World& mWorld;
    std::string mName;
    Object* mParent = nullptr;
};

} // namespace orlivane
