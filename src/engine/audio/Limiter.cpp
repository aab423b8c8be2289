#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace orlivane {

namespace {

constexpr float kLookAheadSeconds = 0.003f;
/// Of the gain's return to 1, once the loud part has passed.
constexpr float kRecoverySeconds = 0.15f;

/// A windowed sinc: the value at `x` samples from the point wanted, over a reach of `reach` either side.
double Tap(double x, int reach) {
    const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    const double w = std::numbers::pi * x / reach;
    return sinc * (0.42 + 0.5 * std::cos(w) + 0.08 * std::cos(2 * w));
}

} // namespace

Limiter::Limiter(int rate, float ceiling)
    : mCeiling(ceiling),
      mHold(std::max(1, static_cast<int>(std::lround(rate * kLookAheadSeconds)))),
      mRecovery(1 - std::exp(-1 / (static_cast<float>(rate) * kRecoverySeconds))),
      mInput(4 * kInterpolatorReach, 0.f),
      mAsked(mHold + 1, 1.f),
      mRecovered(mHold, 1.f),
      mRecoveredSum(mHold),
      mDelayed(2 * Delay(), 0.f) {
    for (int phase = 1; phase < kPhases; ++phase) {
        const double between = static_cast<double>(phase) / kPhases;
        std::vector<double> taps;
        for (int sample = 1 - kInterpolatorReach; sample <= kInterpolatorReach; ++sample)
            taps.push_back(Tap(between - sample, kInterpolatorReach));
        // Unity gain for a constant, so that a level just under the ceiling is left alone.
        const double sum = std::accumulate(taps.begin(), taps.end(), 0.0);
        mTaps.emplace_back();
        for (const double tap : taps)
            mTaps.back().push_back(static_cast<float>(tap / sum));
    }
}

void Limiter::Process(std::span<float> stereo) {
    const int ring = 2 * kInterpolatorReach;
    for (std::size_t at = 0; at + 1 < stereo.size(); at += 2) {
        const auto slot = static_cast<std::size_t>(2 * (mFrame % ring));
        mInput[slot] = stereo[at];
        mInput[slot + 1] = stereo[at + 1];
        const float gain = Gain();
        const auto out = static_cast<std::size_t>(2 * (mFrame % Delay()));
        for (std::size_t channel = 0; channel < 2; ++channel)
            stereo[at + channel] = gain * std::exchange(mDelayed[out + channel], stereo[at + channel]);
        ++mFrame;
    }
}

float Limiter::Gain() {
    const float peak = PeakOfLastGap();
    mAsked[static_cast<std::size_t>(mFrame % (mHold + 1))] = peak > mCeiling ? mCeiling / peak : 1;
    // The lowest gain asked for over the look-ahead is held for all of it, and averaged over it: so the gain
    // reaches that value by the frame that asked for it, along a straight line.
    const float held = *std::ranges::min_element(mAsked);
    mLastRecovered = std::min(held, mLastRecovered + (1 - mLastRecovered) * mRecovery);
    float& oldest = mRecovered[static_cast<std::size_t>(mFrame % mHold)];
    mRecoveredSum += mLastRecovered - std::exchange(oldest, mLastRecovered);
    return static_cast<float>(mRecoveredSum / mHold);
}

float Limiter::PeakOfLastGap() const {
    const int ring = 2 * kInterpolatorReach;
    // The frame `back` frames before the newest, round the ring.
    const auto sample = [&](long back, int channel) {
        return mInput[static_cast<std::size_t>(2 * ((mFrame - back + ring) % ring) + channel)];
    };
    float peak = 0;
    for (int channel = 0; channel < 2; ++channel) {
        peak = std::max({peak, std::abs(sample(kInterpolatorReach, channel)),
                         std::abs(sample(kInterpolatorReach - 1, channel))});
        for (const std::vector<float>& taps : mTaps) {
            // Taps start kInterpolatorReach - 1 samples before the gap's first sample, and end at the newest.
            float point = 0;
            for (std::size_t tap = 0; tap < taps.size(); ++tap)
                point += taps[tap] * sample(ring - 1 - static_cast<long>(tap), channel);
            peak = std::max(peak, std::abs(point));
        }
    }
    return peak;
}

} // namespace orlivane
