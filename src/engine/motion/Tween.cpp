/*
 * Carries a change from its delay to its last value, and makes the ready-made ones for transforms,
 * plain numbers and delayed calls. In each step Advance adds up time and turns it into progress,
 * and Apply eases that and hands it to a function that mBegin builds on first use. Finish applies
 * the last value, ends the tween and then makes the completion call. The functions in `tween` put
 * their tweens into the world's list, which owns them.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/World.h"

#include <cmath>

namespace orlivane {

Tween::Tween(Object& owner, float seconds, Begin begin)
    : mOwner(owner),
      mBirthStep(owner.GetWorld().Time().Steps()),
      mBegin(std::move(begin)),
      mSeconds(seconds) {}

Tween& Tween::With(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    mDelay = seconds;
    return *this;
}

Tween& Tween::InRealTime() {
    mRealTime = true;
    return *this;
}

Tween& Tween::PingPong(int times) {
    mRoundTrips = times;
    return *this;
}

Tween& Tween::Then(std::function<void()> onComplete) {
    mOnComplete = std::move(onComplete);
    return *this;
}

// The end value is progress 1 for a one-way tween, but 0 after round trips, which stop where they
// began. Called during the delay, it still takes the start value first, through Apply.
void Tween::Finish() {
    if (StillRuns())
        Apply(mRoundTrips == 0 ? 1 : 0);
    if (!StillRuns())
        return; // perhaps cancelled by its own last update
    // Ended before the callback runs, so that a Cancel, Finish or IsRunning in there no longer
    // counts this tween.
    End();
    if (mOnComplete)
        mOnComplete();
}

// More than a query: it ends a tween whose owner is gone. The functions from Drive and Rotate hold
// the object by plain reference, so this must come before Apply.
bool Tween::StillRuns() {
    if (!mOwner)
        End();
    return !HasEnded();
}

void Tween::Advance(const Clock& clock) {
    const float delta = mRealTime ? kStepSeconds : clock.Delta();
    if (delta == 0 || clock.Steps() == mBirthStep)
        return;
    mElapsed += delta;
    if (!Clock::Reached(mElapsed, mDelay))
        return;

    // With mSeconds 2 and one round trip there are 2 legs, 4 seconds in all. After 3 seconds fmod
    // gives 1.5 and the progress is 0.5, halfway back. A tween of length 0 goes to Finish, not to
    // the division.
    const double played = mElapsed - mDelay;
    const int legs = mRoundTrips == 0 ? 1 : 2 * mRoundTrips;
    if (Clock::Reached(played, double(mSeconds) * legs))
        Finish();
    else
        Apply(static_cast<float>(1 - std::abs(1 - std::fmod(played / mSeconds, 2))));
}

// The exchange empties mBegin before calling it, so the start value is taken once. A delayed call
// has no mBegin, and so nothing to apply.
void Tween::Apply(float progress) {
    if (mBegin)
        mApply = std::exchange(mBegin, {})();
    if (mApply)
        mApply(Eased(mEase, progress));
}

Wait operator co_await(Tween& tween) {
    // Captures a handle, since the tween may be deleted before the wait is next checked.
    return Until([handle = Handle<Tween>(tween)] { return !handle; });
}

namespace tween {

namespace {

Tween& Add(Object& owner, float seconds, Tween::Begin begin) {
    return owner.GetWorld().AllTweens().Add(owner, seconds, std::move(begin));
}

enum class Axes { Both, X, Y };

/// Tweens a vector of the object's transform. An axis that is left out stays free for another tween.
Tween& Drive(Object& object, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), Axes axes, Vec2 to,
             float seconds) {
    // The outer function runs when the delay is over and reads `from` then; the inner one runs for
    // each update.
    return Add(object, seconds, [=, &object] {
        return [=, &object, from = (object.*get)()](float t) {
            Vec2 value = Lerp(from, to, t);
            // The axis left out is read afresh, so MoveX and MoveY can run together. From (0, 5),
            // MoveX to 10 has (5, 7.5) at half way, and the 7.5 gives way to the current y.
            if (axes == Axes::X)
                value.y = (object.*get)().y;
            if (axes == Axes::Y)
                value.x = (object.*get)().x;
            (object.*set)(value);
        };
    });
}

} // namespace

Tween& Move(Object& object, Vec2 to, float seconds) {
    return Drive(object, &Object::WorldPosition, &Object::SetWorldPosition, Axes::Both, to, seconds);
}

Tween& MoveX(Object& object, float to, float seconds) {
    return Drive(object, &Object::WorldPosition, &Object::SetWorldPosition, Axes::X, Vec2{to}, seconds);
}

Tween& MoveY(Object& object, float to, float seconds) {
    return Drive(object, &Object::WorldPosition, &Object::SetWorldPosition, Axes::Y, Vec2{to}, seconds);
}

Tween& MoveLocal(Object& object, Vec2 to, float seconds) {
    return Drive(object, &Object::LocalPosition, &Object::SetLocalPosition, Axes::Both, to, seconds);
}

Tween& MoveLocalX(Object& object, float to, float seconds) {
    return Drive(object, &Object::LocalPosition, &Object::SetLocalPosition, Axes::X, Vec2{to}, seconds);
}

Tween& MoveLocalY(Object& object, float to, float seconds) {
    return Drive(object, &Object::LocalPosition, &Object::SetLocalPosition, Axes::Y, Vec2{to}, seconds);
}

Tween& Scale(Object& object, Vec2 to, float seconds) {
    return Drive(object, &Object::LocalScale, &Object::SetLocalScale, Axes::Both, to, seconds);
}

Tween& Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec2{to}, seconds);
}

// Blends the plain numbers and doesn't look for the shorter way round: from 350 to 10 it turns
// back through 180.
Tween& Rotate(Object& object, float toDegrees, float seconds) {
    return Add(object, seconds, [=, &object] {
        return [=, &object, from = object.LocalRotation()](float t) {
            object.SetLocalRotation(Lerp(from, toDegrees, t));
        };
    });
}

Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> update) {
    return Add(owner, seconds, [from, to, update = std::move(update)] {
        return [=](float t) { update(Lerp(from, to, t)); };
    });
}

// A tween of no length that changes nothing, so it completes in the step in which its delay is
// over.
Tween& After(Object& owner, float seconds, std::function<void()> call) {
    return Add(owner, 0, {}).Delayed(seconds).Then(std::move(call));
}

void Cancel(Object& owner) {
    for (Tween* tween : owner.GetWorld().AllTweens().Of(owner))
        tween->Cancel();
}

// Of returns a list of its own, so tweens that a completion call adds are left running, and one
// that it cancels is passed over by Finish.
void Finish(Object& owner) {
    for (Tween* tween : owner.GetWorld().AllTweens().Of(owner))
        tween->Finish();
}

bool IsRunning(Object& owner) {
    return !owner.GetWorld().AllTweens().Of(owner).empty();
}

} // namespace tween

} // namespace orlivane
