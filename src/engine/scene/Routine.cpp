/*
 * Drives a coroutine for an object: Suspend notes what it waits for and since when, IsDue tests
 * that, and Resume goes on from the innermost frame. StillRuns ends it once the owner is gone, is
 * inactive or has a new epoch.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/World.h"

namespace orlivane {

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().run->Suspend(frame, *this);
}

RunningRoutine::RunningRoutine(Object& owner, Routine routine)
    : mClock(owner.GetWorld().Time()),
      mOwner(owner),
      mEpoch(owner.mRoutineEpoch),
      mRoutine(std::move(routine)),
      mInnermost(mRoutine.mFrame) {
    mRoutine.mFrame.promise().run = this;
}

/// Hiding an object stops its routines, so one that is started on a hidden object ends at once.
bool RunningRoutine::StillRuns() {
    if (!mOwner || mOwner->mRoutineEpoch != mEpoch || !mOwner->IsActiveInHierarchy())
        End();
    return !HasEnded();
}

bool RunningRoutine::IsDue(bool endOfFrame) const {
    if (!mWait || endOfFrame != (mWait->mKind == Wait::Kind::EndOfFrame))
        return false;
    // Not within the step it began in, so even a wait of 0 seconds lasts until a later one.
    if (!endOfFrame && mClock.Steps() == mWaitStep)
        return false;
    switch (mWait->mKind) {
    case Wait::Kind::Seconds: return Clock::Reached(mClock.Now() - mWaitBegan, mWait->mSeconds);
    case Wait::Kind::RealSeconds: return Clock::Reached(mClock.RealNow() - mWaitBegan, mWait->mSeconds);
    case Wait::Kind::Until: return mWait->mCondition();
    default: return true;
    }
}

void RunningRoutine::Resume() {
    // Cleared first, as resuming may set a new wait through Suspend. The outer frame decides
    // whether the run is over.
    mWait = nullptr;
    mInnermost.resume();
    if (mRoutine.mFrame.done())
        End();
}

void RunningRoutine::Suspend(std::coroutine_handle<> frame, const Wait& wait) {
    mInnermost = frame;
    mWait = &wait;
    mWaitBegan = wait.mKind == Wait::Kind::RealSeconds ? mClock.RealNow() : mClock.Now();
    mWaitStep = mClock.Steps();
}

} // namespace orlivane
