#pragma once

#include <cstdint>

namespace orlivane {

class SoundClip;

/// Takes sound commands and answers nothing, so a run is the same on any device. This base plays silence.
class AudioDevice {
public:
    /// One play of one clip. Commands for a voice that has ended are ignored, and 0 is never a voice.
    using Voice = std::uint64_t;

    struct Tone {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    static AudioDevice& Silence() {
        static AudioDevice silence;
        return silence;
    }

    virtual ~AudioDevice() = default;

    /// The clip must outlive the voice.
    virtual Voice Start(const SoundClip& /*clip*/, Tone /*tone*/, float /*fromSeconds*/) { return 0; }
    virtual void Adjust(Voice /*voice*/, Tone /*tone*/) {}
    virtual void Stop(Voice /*voice*/) {}
    /// Holds every voice where it is. Steps may go on meanwhile, in a window that can still be seen; a sound
    /// that starts then and doesn't loop is never heard.
    virtual void SetPaused(bool /*paused*/) {}
    /// Once a step, to feed the streams.
    virtual void Update() {}
};

} // namespace orlivane
