#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace orlivane {

/// The machine's sound output, through OpenAL; silence, with nothing printed, if it has none. Short clips are
/// decoded once and kept, and long ones are streamed. Only one may be open at a time.
std::unique_ptr<AudioDevice> OpenSpeakers();

} // namespace orlivane
