#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <utility>

namespace orlivane {

namespace {

constexpr float kLookAheadSeconds = 0.003f;
/// Of the gain's return to 1, once the loud part has passed.
constexpr float kRecoverySeconds = 0.15f;

/// A sinc under a Kaiser window: the value at `x` samples from the point wanted, over a reach of `reach`
/// either side. So wide a window reads the points between high samples a little high rather than low, up to
/// the top of the band: a burst of noise, or a whistle at 20 kHz, is counted at or over its level.
double Tap(double x, int reach) {
    constexpr double kShape = 2;
    const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    const double inside = std::max(0.0, 1 - (x / reach) * (x / reach));
    return sinc * std::cyl_bessel_i(0.0, kShape * std::sqrt(inside)) / std::cyl_bessel_i(0.0, kShape);
}

} // namespace

Limiter::Limiter(int rate, float ceiling)
    : mCeiling(ceiling),
      mHold(std::max(1, static_cast<int>(std::lround(rate * kLookAheadSeconds)))),
      mRecovery(1 - std::exp(-1 / (static_cast<float>(rate) * kRecoverySeconds))),
      mInput{std::vector<float>(4 * kInterpolatorReach, 0.f),
             std::vector<float>(4 * kInterpolatorReach, 0.f)},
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
        mMostGain =
            std::max(mMostGain, std::transform_reduce(mTaps.back().begin(), mTaps.back().end(), 0.f,
                                                      std::plus{}, [](float tap) { return std::abs(tap); }));
    }
}

void Limiter::Process(std::span<float> stereo) {
    const int ring = 2 * kInterpolatorReach;
    for (std::size_t at = 0; at + 1 < stereo.size(); at += 2) {
        const auto slot = static_cast<std::size_t>(mFrame % ring);
        for (std::size_t channel = 0; channel < 2; ++channel)
            mInput[channel][slot] = mInput[channel][slot + ring] = stereo[at + channel];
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
    float peak = 0;
    for (const std::vector<float>& input : mInput) {
        // The last `ring` frames, the oldest first: the gap lies between the middle two.
        const float* last = input.data() + mFrame % ring + 1;
        peak = std::max({peak, std::abs(last[kInterpolatorReach - 1]), std::abs(last[kInterpolatorReach])});
        // No point between can pass the ceiling where the frames around it are too quiet for it to, as the
        // taps add up to at most mMostGain: the mix is mostly so.
        const float loudest = std::abs(*std::ranges::max_element(
            last, last + ring, [](float a, float b) { return std::abs(a) < std::abs(b); }));
        if (loudest * mMostGain <= mCeiling)
            continue;
        for (const std::vector<float>& taps : mTaps) {
            float point = 0;
            for (std::size_t tap = 0; tap < taps.size(); ++tap)
                point += taps[tap] * last[tap];
            peak = std::max(peak, std::abs(point));
        }
    }
    return peak;
}

} // namespace orlivane
