/*
 * Opens a sound file through libsndfile and hands out its samples as floats, each read going on
 * from where the last read or seek left off.
 */
#include "engine/audio/SoundFile.h"

#include "engine/base/FatalError.h"

namespace orlivane {

SoundFile::SoundFile(const std::filesystem::path& path) : mFile(sf_open(path.c_str(), SFM_READ, &mInfo)) {
    if (!mFile)
        throw FatalError("{}: {}", path.string(), exists(path) ? sf_strerror(nullptr) : "no such file");
    // libsndfile gives SF_COUNT_MAX for a length it can't tell.
    if (Frames() <= 0 || Frames() == SF_COUNT_MAX || Channels() > 2)
        throw FatalError("{}: not a whole mono or stereo sound", path.string());
}

void SoundFile::Seek(float seconds) {
    sf_seek(mFile.get(), static_cast<sf_count_t>(double(seconds) * Rate()), SEEK_SET);
}

std::vector<float> SoundFile::Read(sf_count_t frames, bool loop) {
    std::vector<float> samples(frames * Channels());
    sf_count_t done = sf_readf_float(mFile.get(), samples.data(), frames);
    while (loop && done < frames) {
        Seek(0);
        const sf_count_t more = sf_readf_float(mFile.get(), &samples[done * Channels()], frames - done);
        // Looping, 250 frames from a file of 100 come as 100, 100 and 50; without this a failing
        // read would repeat forever.
        if (more <= 0)
            break;
        done += more;
    }
    samples.resize(done * Channels());
    return samples;
}

} // namespace orlivane
