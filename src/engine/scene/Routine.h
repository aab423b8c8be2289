#pragma once

#include "engine/base/Handle.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace orlivane {

class Clock;
class Object;
class RunningRoutine;

/// A timed sequence, written as a coroutine and run by Object::Start:
///
///     Routine Lamp::Blink() {
///         co_await Seconds(0.5f);
///         co_await FadeOut(); // another Routine, run in place
///     }
///
/// Take arguments by value, and don't make one of a lambda that captures: both would be gone at the first
/// wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
                return frame.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    ~Routine() {
        if (mFrame)
            mFrame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        mFrame.promise().run = caller.promise().run;
        mFrame.promise().caller = caller;
        return mFrame;
    }
    void await_resume() const {}

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

/// What a routine can `co_await`; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : mKind(kind), mSeconds(seconds), mCondition(std::move(condition)) {}

    bool await_ready() const { return mKind == Kind::Until && mCondition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class RunningRoutine;

    Kind mKind;
    float mSeconds;
    std::function<bool()> mCondition;
};

/// The next step, also at time scale 0.
inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

/// After this step's late hooks.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Game time, and at least one step.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// Tested at once, and then each step.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Until, 0, std::move(condition));
}

/// A started routine. Its handle reads as absent once it has finished or been stopped; when it ends with its
/// owner, or by StopRoutines, by the end of that step.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Object& owner, Routine routine);

    /// A routine that stops itself, or destroys its owner, runs on as far as its next wait.
    void Stop() { End(); }

private:
    friend class Routines;
    friend class Wait;

    bool StillRuns();
    bool IsDue(bool endOfFrame) const;
    void Resume();
    void Suspend(std::coroutine_handle<> frame, const Wait& wait);

    const Clock& mClock;
    Handle<Object> mOwner;
    unsigned mEpoch;
    Routine mRoutine;
    std::coroutine_handle<> mInnermost;
    const Wait* mWait = nullptr; // lives in the suspended frame
    double mWaitBegan = 0;
    std::uint64_t mWaitStep = 0;
};

} // namespace orlivane
