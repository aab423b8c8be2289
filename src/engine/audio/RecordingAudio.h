#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"

#include <vector>

namespace orlivane {

/// A silent device that notes what it is told, for tests and tools.
class RecordingAudio final : public AudioDevice {
public:
    struct Play {
        std::string clip;
        Tone tone; // as last adjusted
        float from = 0;
        bool stopped = false;
    };

    /// In the order they started.
    const std::vector<Play>& Plays() const { return mPlays; }
    bool IsPaused() const { return mPaused; }

    Voice Start(const SoundClip& clip, Tone tone, float fromSeconds) override {
        mPlays.push_back({clip.Name(), tone, fromSeconds});
        return mPlays.size();
    }
    void Adjust(Voice voice, Tone tone) override { mPlays.at(voice - 1).tone = tone; }
    void Stop(Voice voice) override { mPlays.at(voice - 1).stopped = true; }
    void SetPaused(bool paused) override { mPaused = paused; }

private:
    std::vector<Play> mPlays;
    bool mPaused = false;
};

} // namespace orlivane
