#pragma once

#include <cstdint>

namespace orlivane {

/// Every step is this long, however fast the machine draws.
inline constexpr float kStepSeconds = 1.f / 60;

/// Game time follows the time scale; real time does not. Both are counted in steps, not read from the
/// machine.
class Clock {
public:
    /// The game time that this step covers: 0 while the game is paused.
    float Delta() const { return mDelta; }
    double Now() const { return mNow; }
    double RealNow() const { return static_cast<double>(mSteps) * kStepSeconds; }
    std::uint64_t Steps() const { return mSteps; }

    float Scale() const { return mScale; }
    /// Holds from the next step on.
    void SetScale(float scale) { mScale = scale; }
    /// Stops game time without touching the scale, for something that covers the game from outside.
    void SetHeld(bool held) { mHeld = held; }

    void Advance() {
        mDelta = mHeld ? 0 : kStepSeconds * mScale;
        mNow += mDelta;
        ++mSteps;
    }

    /// Forgives rounding, so that 0.3 s is always 18 steps.
    static bool Reached(double elapsed, double goal) { return elapsed + 1e-4 >= goal; }

private:
    double mNow = 0;
    std::uint64_t mSteps = 0;
    float mDelta = 0;
    float mScale = 1;
    bool mHeld = false;
};

} // namespace orlivane
