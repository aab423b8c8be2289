#pragma once

#include "engine/scene/World.h"

namespace orlivane {

/// Paces a routine by the time since it began. Separate waits would each be rounded up to a whole step, and a
/// long run of short ones would drag.
class Timeline {
public:
    explicit Timeline(const Object& owner) : mClock(owner.GetWorld().Time()), mBegan(mClock.Now()) {}

    /// Until that many seconds from the beginning; no wait if they have passed.
    Wait At(float seconds) {
        mDue = seconds;
        return Until([this] { return Clock::Reached(mClock.Now() - mBegan, mDue); });
    }
    /// Until that long after the last wait was due.
    Wait After(float seconds) { return At(mDue + seconds); }

private:
    const Clock& mClock;
    double mBegan;
    float mDue = 0;
};

} // namespace orlivane
