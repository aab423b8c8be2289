#include "engine/audio/SoundClip.h"

#include "engine/audio/SoundFile.h"

namespace orlivane {

SoundClip::SoundClip(std::filesystem::path file)
    : mFile(std::move(file)), mName(mFile.stem().string()), mLength(SoundFile(mFile).Length()) {}

} // namespace orlivane
