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

    void Advance() {
        mDelta = kStepSeconds * mScale;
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
};

} // namespace orlivane
