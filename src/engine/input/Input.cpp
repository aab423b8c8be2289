/*
 * Turns queued pointer events into presses, clicks, drags and scrolling. Dispatch works through
 * the queue, and mTouch holds the one touch in progress: Begin finds its collider and list, Move
 * may make it a drag, Lift decides whether it was a click, and EndTouch lets everything go.
 * Handlers may destroy or hide objects, so colliders are held by handle and looked at again after
 * a handler has run.
 */
#include "engine/input/Input.h"

#include "engine/base/Notify.h"
#include "engine/base/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Scrollable.h"
#include "engine/scene/Object.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <utility>

namespace orlivane {

namespace {

/// Panel depth, then widget depth.
std::pair<int, int> DepthOf(const Collider& collider) {
    const Panel* panel = Panel::Above(collider.Owner());
    const Widget* widget = collider.Owner().TryGet<Widget>();
    // Pairs compare by their first part, so a widget of depth 0 on panel 2 lies above one of depth
    // 9 on panel 1.
    return {panel ? panel->Depth() : 0, widget ? widget->Depth() : 0};
}

bool Covers(const Collider& collider, const Affine& toWorld, Vec2 inWorld) {
    // The inverse of an object that is scaled to nothing would put every point in its middle.
    const bool flat = toWorld.x.x * toWorld.y.y == toWorld.x.y * toWorld.y.x;
    return !flat && collider.Box().Contains(toWorld.Inverse() * inWorld) &&
           !Panel::IsClippedAt(collider.Owner(), inWorld);
}

/// Of two at the same depth, the later in the tree wins, as it is drawn later.
void FindTopmost(const Object& object, const Affine& parentToWorld, Vec2 inWorld, Collider*& topmost) {
    // An inactive object takes its whole subtree out of the search.
    if (!object.IsActive())
        return;
    const Affine toWorld = parentToWorld * object.LocalTransform();
    Collider* collider = object.TryGet<Collider>();
    if (collider && collider->IsLive() && Covers(*collider, toWorld, inWorld) &&
        (!topmost || DepthOf(*collider) >= DepthOf(*topmost)))
        topmost = collider;
    object.ForEachOccupiedChild([&](const Object& child) { FindTopmost(child, toWorld, inWorld, topmost); });
}

// Gives the nearest live list, starting from the collider's own object; without a collider there
// is none.
Scrollable* ListAround(const Collider* collider) {
    for (const Object* object = collider ? &collider->Owner() : nullptr; object; object = object->Parent())
        if (Scrollable* list = object->TryGet<Scrollable>(); list && list->IsLive())
            return list;
    return nullptr;
}

Collider* IfLive(const Handle<Collider>& collider) {
    return collider && collider->IsLive() ? collider.Get() : nullptr;
}

} // namespace

void Input::Tap(Vec2 point) {
    PointerDown(point);
    PointerUp(point);
}

Collider* Input::HitTest(Vec2 point) const {
    Collider* topmost = nullptr;
    if (Rect{Vec2{0}, screen::kSize}.Contains(point))
        FindTopmost(mRoot, {}, screen::ToWorld(point), topmost);
    return topmost;
}

void Input::Dispatch() {
    mBackKeyDown = false;
    // The queue is swapped out first, so events that a handler adds wait for the next dispatch and
    // don't disturb this loop.
    for (const Event& event : std::exchange(mQueue, {})) {
        switch (event.kind) {
        case Kind::Down: Begin(event.point); break;
        case Kind::Move: Move(event.point); break;
        case Kind::Up: Lift(event.point); break;
        case Kind::Wheel: Turn(event.point, event.notches); break;
        case Kind::BackKey: mBackKeyDown = true; break;
        }
    }
}

void Input::Cancel() {
    mQueue.clear();
    EndTouch();
}

void Input::Begin(Vec2 point) {
    EndTouch(); // in case its lifting was lost
    Collider* hit = HitTest(point);
    mTouch = {.list = ListAround(hit), .last = point};
    // If Grab returns true, the touch belongs to the list alone: nothing is pressed, so lifting it
    // can't click.
    if (!hit || (mTouch.list && mTouch.list->Grab()))
        return;
    // Noted before the handler runs, as that may destroy the object.
    mTouch.pressed = hit;
    hit->Press(true);
}

void Input::Move(Vec2 point) {
    // Until a drag starts, `last` stays where the touch began, so small moves add up. With a
    // threshold of 10, moves of 6 and 6 the same way start a drag, whose first delta is the full
    // 12.
    if (!mTouch.dragging && glm::distance(point, mTouch.last) >= kDragThreshold)
        StartDrag();
    if (!mTouch.dragging || point == mTouch.last)
        return;
    const Vec2 delta = point - std::exchange(mTouch.last, point);
    if (mTouch.list)
        mTouch.list->Drag(delta);
    else if (Collider* pressed = IfLive(mTouch.pressed))
        Notify(pressed->onDrag, pressed->Owner(), delta);
}

/// A touch on a plain button never becomes a drag: it may wander, and still clicks if it is lifted there.
void Input::StartDrag() {
    Collider* pressed = IfLive(mTouch.pressed);
    if (mTouch.list) {
        mTouch.dragging = true;
        // Cleared before the release is told, so that EndTouch doesn't release the collider again
        // and Lift finds nothing to click.
        mTouch.pressed = nullptr;
        if (pressed)
            pressed->Press(false);
    } else if (pressed && pressed->TakesDrags()) {
        // Set before the handler runs, so that onDragEnd follows even if the handler cancels the
        // touch.
        mTouch.dragging = true;
        Notify(pressed->onDragStart, pressed->Owner());
    }
}

void Input::Lift(Vec2 point) {
    Move(point);
    const Handle<Collider> pressed = mTouch.pressed;
    // A touch that has hardly moved counts even if the button has shrunk from under it.
    const bool click = pressed && !mTouch.dragging &&
                       (glm::distance(point, mTouch.last) < kDragThreshold || pressed == HitTest(point));
    // The release comes before the click, and its handler may hide or destroy the collider, hence
    // the second look at the handle.
    EndTouch();
    if (click && IfLive(pressed))
        Notify(pressed->onClick, pressed->Owner());
}

void Input::EndTouch() {
    // Emptied before any handler runs, so that one which calls Cancel doesn't end the same touch
    // twice.
    const Touch touch = std::exchange(mTouch, {});
    if (touch.list)
        touch.list->Release();
    if (touch.pressed && touch.dragging)
        Notify(touch.pressed->onDragEnd, touch.pressed->Owner());
    if (Collider* pressed = IfLive(touch.pressed))
        pressed->Press(false);
}

void Input::Turn(Vec2 point, float notches) const {
    // The list is found through the collider under the pointer, so the wheel does nothing where
    // there is none.
    if (Scrollable* list = ListAround(HitTest(point)))
        list->Wheel(notches);
}

} // namespace orlivane
