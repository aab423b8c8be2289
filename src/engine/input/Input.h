#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <utility>
#include <vector>

namespace orlivane {

class Collider;
class Object;
class Scrollable;

/// One pointer, the wheel and the back key. Events wait in a queue and are delivered at the start of the next
/// step, also at time scale 0. Points are in screen space (engine/base/Screen.h).
class Input {
public:
    /// A touch that strays this many pixels becomes a drag.
    static constexpr float kDragThreshold = 12;

    explicit Input(const Object& root) : mRoot(root) {}

    void PointerDown(Vec2 point) { mQueue.push_back({Kind::Down, point}); }
    void PointerMove(Vec2 point) { mQueue.push_back({Kind::Move, point}); }
    void PointerUp(Vec2 point) { mQueue.push_back({Kind::Up, point}); }
    /// Down and up on one spot.
    void Tap(Vec2 point);
    /// Positive notches are away from the player, towards the top of a list.
    void Wheel(Vec2 point, float notches) { mQueue.push_back({Kind::Wheel, point, notches}); }
    void PressBackKey() { mQueue.push_back({Kind::BackKey}); }

    /// Whether the back key went down in this step.
    bool BackKeyDown() const { return mBackKeyDown; }
    /// The same, but nobody who asks later in the step sees it.
    bool TakeBackKey() { return std::exchange(mBackKeyDown, false); }
    /// The live collider that a touch there would reach; null if there is none.
    Collider* HitTest(Vec2 point) const;

private:
    friend class World;

    enum class Kind { Down, Move, Up, Wheel, BackKey };

    struct Event {
        Kind kind;
        Vec2 point{0};
        float notches = 0;
    };

    struct Touch {
        Handle<Collider> pressed;
        Handle<Scrollable> list;
        Vec2 last{0}; // where it went down, until it is a drag
        bool dragging = false;
    };

    void Dispatch();
    /// Drops the waiting events, and ends the touch without a click.
    void Cancel();

    void Begin(Vec2 point);
    void Move(Vec2 point);
    void StartDrag();
    void Lift(Vec2 point);
    void EndTouch();
    void Turn(Vec2 point, float notches) const;

    const Object& mRoot;
    std::vector<Event> mQueue;
    Touch mTouch;
    bool mBackKeyDown = false;
};

} // namespace orlivane
