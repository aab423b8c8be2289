#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/data/Data.h"

#include <filesystem>
#include <map>

namespace orlivane {

class Atlases;

/// The baked assets, by resource path. Each is read once, on first use; one that is missing or malformed is a
/// FatalError. It must outlive every World that uses it, and may serve several in turn.
class Resources {
public:
    /// The baked assets that belong to the running program, in the build folder or an installed prefix.
    static std::filesystem::path DefaultFolder();

    explicit Resources(std::filesystem::path folder = DefaultFolder());
    ~Resources();

    const std::filesystem::path& Folder() const { return mFolder; }

    const Atlases& Sprites();
    const Data& Template(std::string_view path);
    const Data& Scene(std::string_view name);
    /// Makes a template of a text that is not in a file, under the given path.
    const Data& DefineTemplate(const std::string& path, const std::string& yaml);
    /// The same for a scene.
    void DefineScene(std::string_view name, const std::string& yaml);
    /// By a path such as "Sound/BGM/Opening".
    const SoundClip& Sound(std::string_view path);

private:
    using Files = std::map<std::string, Data, std::less<>>;

    const Data& Expanded(const std::string& fileName);
    const Data* Source(const std::string& fileName);

    std::filesystem::path mFolder;
    std::unique_ptr<Atlases> mSprites;
    Files mSources;
    Files mExpanded;
    std::map<std::string, SoundClip, std::less<>> mSounds;
};

} // namespace orlivane
