#pragma once

#include "engine/base/Owned.h"

#include <sndfile.h>

#include <filesystem>
#include <vector>

namespace orlivane {

/// An open sound file, mono or stereo, that is decoded as it is read.
class SoundFile {
public:
    /// A FatalError if it is missing, empty or no such sound.
    explicit SoundFile(const std::filesystem::path& path);

    int Channels() const { return mInfo.channels; }
    int Rate() const { return mInfo.samplerate; }
    sf_count_t Frames() const { return mInfo.frames; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(Rate()); }

    void Seek(float seconds);
    /// The next frames, interleaved. At the end of the file it gives fewer, or with `loop` goes round.
    std::vector<float> Read(sf_count_t frames, bool loop);

private:
    SF_INFO mInfo{};
    Owned<SNDFILE, sf_close> mFile;
};

} // namespace orlivane
