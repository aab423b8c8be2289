/*
 * Finds assets by path, loads them on first use and keeps them for the life of the object.
 * Template and scene files pass through two caches: Source holds the parsed text, and Expanded
 * holds the result of running TemplateExpander over it. Texts given to DefineTemplate and
 * DefineScene go into the first cache, ahead of any lookup on disk. Returned references stay good
 * as the caches grow, since map nodes don't move and nothing is erased.
 */
#include "engine/data/Resources.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "engine/data/TemplateExpander.h"
#include "engine/render/Atlases.h"

namespace orlivane {

namespace {

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.yaml", path);
}

std::string SceneFile(std::string_view name) {
    return fmt::format("scenes/{}.yaml", name);
}

} // namespace

std::filesystem::path Resources::DefaultFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/orlivane";
    // A data folder beside the program wins. Otherwise a program in /usr/bin uses
    // /usr/share/orlivane if that exists, and falls back to the path beside it if neither does.
    return exists(programFolder / "data") || !exists(installed) ? programFolder / "data" : installed;
}

Resources::Resources(std::filesystem::path folder) : mFolder(std::move(folder)) {}

// Defined here because destroying the unique_ptr needs the full Atlases type, which the header
// only declares.
Resources::~Resources() = default;

const Atlases& Resources::Sprites() {
    if (!mSprites)
        mSprites = std::make_unique<Atlases>(mFolder / "art");
    return *mSprites;
}

const Data& Resources::Template(std::string_view path) {
    return Expanded(TemplateFile(path));
}

const Data& Resources::Scene(std::string_view name) {
    return Expanded(SceneFile(name));
}

const Data& Resources::DefineTemplate(const std::string& path, const std::string& yaml) {
    const std::string fileName = TemplateFile(path);
    mSources.emplace(fileName, Data::Parse(yaml, fileName));
    // Expands at once, so a problem in the text shows here, whereas a defined scene is expanded
    // only when Scene first asks for it.
    return Expanded(fileName);
}

const SoundClip& Resources::Sound(std::string_view path) {
    if (const auto known = mSounds.find(path); known != mSounds.end())
        return known->second;
    return mSounds.emplace(path, SoundClip(mFolder / fmt::format("{}.ogg", path))).first->second;
}

void Resources::DefineScene(std::string_view name, const std::string& yaml) {
    mSources.emplace(SceneFile(name), Data::Parse(yaml, SceneFile(name)));
}

const Data& Resources::Expanded(const std::string& fileName) {
    if (const auto known = mExpanded.find(fileName); known != mExpanded.end())
        return known->second;

    const Data* source = Source(fileName);
    if (!source)
        throw FatalError("{}: no such file", (mFolder / fileName).string());
    // The expander fetches other templates unexpanded through this callback, and gets null for one
    // that has neither a defined text nor a file.
    TemplateExpander expander([this](const std::string& path) { return Source(TemplateFile(path)); });
    return mExpanded.emplace(fileName, expander.Expand(*source)).first->second;
}

const Data* Resources::Source(const std::string& fileName) {
    if (const auto known = mSources.find(fileName); known != mSources.end())
        return &known->second;
    // Absence is reported as null and not thrown, which leaves the caller to decide how to report
    // it.
    if (!exists(mFolder / fileName))
        return nullptr;
    return &mSources.emplace(fileName, Data::Parse(ReadFile(mFolder / fileName), fileName)).first->second;
}

} // namespace orlivane
