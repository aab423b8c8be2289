#pragma once

#include <filesystem>
#include <string>

namespace orlivane {

/// A sound file, got from Resources::Sound. Only its pages' headers are read here; the device decodes it.
class SoundClip {
public:
    /// A FatalError if the file is missing or is no sound.
    explicit SoundClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return mFile; }
    /// The last part of its resource path: "Opening".
    const std::string& Name() const { return mName; }
    /// In seconds.
    float Length() const { return mLength; }

private:
    std::filesystem::path mFile;
    std::string mName;
    float mLength;
};

} // namespace orlivane
