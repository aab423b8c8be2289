#pragma once

#include "engine/base/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Routine.h"

namespace orlivane {

/// A change over time, made by one of the functions in `tween` and tuned by chaining:
///
///     tween::Scale(logo, 1, 0.5f).With(Ease::OutBack).Then([this] { Shine(); });
///     co_await tween::MoveLocalY(panel, 0, 0.5f); // resumes when it has finished or been cancelled
///
/// It first moves in the step after it is made, and takes its start value when its delay is over. It is
/// linear and follows game time unless told otherwise. It ends with its owner, but goes on while the owner is
/// inactive. The reference is good for this step; keep a Handle<Tween> for longer.
class Tween final : public Tracked {
public:
    /// Runs when the delay is over, and gives the function that applies eased progress from 0 to 1.
    using Begin = std::function<std::function<void(float)>()>;

    Tween(Object& owner, float seconds, Begin begin);

    Tween& With(Ease ease);
    Tween& Delayed(float seconds);
    Tween& InRealTime();
    /// There and back, that many times.
    Tween& PingPong(int times);
    /// Not called if the tween is cancelled.
    Tween& Then(std::function<void()> onComplete);

    void Cancel() { End(); }
    /// Jumps to the end and completes.
    void Finish();

private:
    friend class Tweens;

    bool StillRuns();
    void Advance(const Clock& clock);
    void Apply(float progress);

    Handle<Object> mOwner;
    std::uint64_t mBirthStep;
    Begin mBegin;
    std::function<void(float)> mApply;
    std::function<void()> mOnComplete;
    double mElapsed = 0;
    float mSeconds;
    float mDelay = 0;
    int mRoundTrips = 0;
    Ease mEase = Ease::Linear;
    bool mRealTime = false;
};

Wait operator co_await(Tween& tween);

namespace tween {

/// In world space.
Tween& Move(Object& object, Vec2 to, float seconds);
Tween& MoveX(Object& object, float to, float seconds);
Tween& MoveY(Object& object, float to, float seconds);
Tween& MoveLocal(Object& object, Vec2 to, float seconds);
Tween& MoveLocalX(Object& object, float to, float seconds);
Tween& MoveLocalY(Object& object, float to, float seconds);
Tween& Scale(Object& object, Vec2 to, float seconds);
Tween& Scale(Object& object, float to, float seconds);
Tween& Rotate(Object& object, float toDegrees, float seconds);
Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> update);
/// A delayed call.
Tween& After(Object& owner, float seconds, std::function<void()> call);

/// Cancels every tween and delayed call of one owner.
void Cancel(Object& owner);
/// Finishes every tween and delayed call that the owner has now.
void Finish(Object& owner);
bool IsRunning(Object& owner);

} // namespace tween

} // namespace orlivane
