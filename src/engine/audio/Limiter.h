#pragma once

#include <array>
#include <span>
#include <vector>

namespace orlivane {

/// Holds a stereo mix under a ceiling, counted between the samples too, where a converter's output peaks. It
/// looks a few milliseconds ahead, so the gain glides down before a peak instead of snapping, and glides back
/// up over about half a second once it has passed, slowly enough not to be heard breathing. Below the ceiling
/// it changes nothing but for delaying the sound by Delay() frames.
class Limiter {
public:
    /// `ceiling` is an amplitude, 1 being full scale.
    Limiter(int rate, float ceiling);

    /// Interleaved left and right, in place.
    void Process(std::span<float> stereo);
    int Delay() const { return mHold + kInterpolatorReach - 1; }

private:
    /// How many samples either side of a gap the interpolator reads. A short reach reads the peaks of high
    /// sounds, such as a burst of noise or a high whistle, too low: with 6 a burst came out 1 dB over.
    static constexpr int kInterpolatorReach = 16;
    static constexpr int kPhases = 8;

    /// The gain for the frame that leaves the delay now.
    float Gain();
    /// The highest level among the two samples kInterpolatorReach frames back and the points between them.
    float PeakOfLastGap() const;

    float mCeiling;
    int mHold;
    float mRecovery;
    /// The taps of each point between two samples, nearest samples in the middle.
    std::vector<std::vector<float>> mTaps;
    /// The most that the taps of one point add up to, each taken as if its sample had the sign to help.
    float mMostGain = 0;
    /// The last frames of each channel as they came in, round a ring of 2 * kInterpolatorReach that is
    /// written twice over, so that the last frames lie in a row wherever the ring starts.
    std::array<std::vector<float>, 2> mInput;
    /// The gain each gap asked for, round a ring of mHold + 1.
    std::vector<float> mAsked;
    /// The gain after its recovery, round a ring of mHold, and their sum.
    std::vector<float> mRecovered;
    double mRecoveredSum;
    float mLastRecovered = 1;
    /// The sound waiting to go out, round a ring of Delay() frames.
    std::vector<float> mDelayed;
    long mFrame = 0;
};

} // namespace orlivane
