#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <span>

namespace orlivane {

/// The mix that the speakers play, heard by nobody: it is rendered as it is asked for, at kRate.
class Mixdown : public AudioDevice {
public:
    static constexpr int kRate = 44100;

    /// The next frames, interleaved left and right.
    virtual void Render(std::span<float> stereo) = 0;
};

/// The machine's sound output, through OpenAL; silence, with nothing printed, if it has none. Short clips are
/// decoded once and kept, and long ones are streamed. Only one of these and the mixdowns may be open at a
/// time.
std::unique_ptr<AudioDevice> OpenSpeakers();
/// Empty if the sound library cannot mix into memory.
std::unique_ptr<Mixdown> OpenMixdown();

} // namespace orlivane
