#include "GameTest.h"

#include "board/view/SpriteNames.h"
#include "core/CoreComponents.h"
#include "engine/base/Files.h"
#include "engine/render/Atlases.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "tutorial/topics/Topics.h"

#include <fmt/core.h>

#include <filesystem>
#include <regex>
#include <set>

namespace orlivane {
namespace {

namespace fs = std::filesystem;

/// The resource paths of the files under a folder of the baked assets, such as "Prefabs/UI/PausePopup".
std::vector<std::string> PathsUnder(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            paths.push_back(fs::relative(entry.path(), folder).replace_extension().generic_string());
    std::ranges::sort(paths);
    return paths;
}

/// The ids of every `MessageLabel` in a description. One that a template leaves to its users is empty, and
/// counts where it is used.
void CollectMessageIds(const Data& data, std::set<std::string>& ids) {
    if (data.IsText())
        return;
    if (data.IsMap())
        if (const Data* label = data.Find("MessageLabel"); label && !label->Get("id", std::string()).empty())
            ids.insert(label->Get("id", std::string()));
    for (const Data& item : data.Items())
        CollectMessageIds(item, ids);
}

/// What the game's code names by a literal, found by the calls that take each kind of name.
struct SpelledOut {
    std::set<std::string> messages, templates, sprites, frames, sounds, clips;
};

SpelledOut ReadSources() {
    struct Pattern {
        std::regex regex;
        std::set<std::string> SpelledOut::*into;
        std::string prefix;
    };
    // A whole argument, not the start of a sum or a placeholder in a comment.
    const std::string word = R"re("([^"\\<>{}]+)"\s*[),;}])re";
    const Pattern patterns[]{
        {std::regex(R"re(\b(?:GetMsg|GetMessageStr|Tell|mTranslate)\(\s*)re" + word), &SpelledOut::messages},
        {std::regex(R"re("((?:Prefabs|Services)/[^"\\<>{}]*[^"/<>{}])"\s*[),;}])re"), &SpelledOut::templates},
        {std::regex(R"re(\bBuildPopup\(\s*)re" + word), &SpelledOut::templates, "Prefabs/UI/"},
        {std::regex(R"re("(Sound/[^"\\<>{}]*[^"/<>{}])"\s*[),;}])re"), &SpelledOut::sounds},
        {std::regex(R"re(\b(?:SetName|Sprites\(\)\.Get|Sprites\(\)\.Find)\(\s*)re" + word),
         &SpelledOut::sprites},
        {std::regex(R"re(\bSetSpriteData\(\s*)re" + word), &SpelledOut::frames},
        {std::regex(R"re(\b(?:Play|SetAnimation|PlayCharacterAni)\(\s*)re" + word), &SpelledOut::clips},
    };
    SpelledOut found;
    for (const auto& entry : fs::recursive_directory_iterator(ORLIVANE_SOURCE)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        const std::string code = ReadFile(entry.path());
        for (const Pattern& pattern : patterns)
            for (std::sregex_iterator match(code.begin(), code.end(), pattern.regex), end; match != end;
                 ++match)
                (found.*pattern.into).insert(pattern.prefix + (*match)[1].str());
    }
    return found;
}

/// The names of every clip of every animator and skeleton in the assets.
void CollectClips(const Data& data, std::set<std::string>& clips) {
    if (data.IsText())
        return;
    if (data.IsMap())
        for (const char* holder : {"Animator", "Skeleton"})
            if (const Data* component = data.Find(holder); component && component->IsMap())
                if (const Data* list = component->Find("clips"))
                    for (const Data& clip : list->Items())
                        clips.insert(clip.Key());
    for (const Data& item : data.Items())
        CollectClips(item, clips);
}

class Assets : public GameTest {
protected:
    void ExpectMessage(const std::string& id, std::string_view where) {
        for (const Language& language : kLanguages)
            EXPECT_NE(tables.Messages(language.type).Get(id), "")
                << where << " names " << id << ", which " << language.table << " lacks";
    }
};

/// A template or scene that names a sprite, a clip, a sound or another template that is not there fails as it
/// is built, and each message that its labels take must be in every language.
TEST_F(Assets, EveryTemplateBuildsAndEveryMessageOfItsLabelsIsThere) {
    // The game's own components need the game around them; the screens that hold them are built by the
    // tests that play them.
    World world(resources, 1);
    RegisterCoreComponents(world.Builder());
    world.Builder().SkipUnknownComponents();
    Object& shelf = world.Create("Shelf");
    shelf.SetActive(false);
    std::set<std::string> ids;
    for (const std::string& path : PathsUnder(resources.Folder() / "templates", ".yaml")) {
        EXPECT_NO_THROW(world.Instantiate(path, &shelf)) << path;
        CollectMessageIds(resources.Template(path), ids);
    }
    for (const std::string& scene : PathsUnder(resources.Folder() / "scenes", ".yaml")) {
        EXPECT_NO_THROW(world.Builder().BuildChildren(resources.Scene(scene), shelf)) << scene;
        CollectMessageIds(resources.Scene(scene), ids);
    }
    EXPECT_GT(ids.size(), 10u);
    for (const std::string& id : ids)
        ExpectMessage(id, "a template");
}

/// A name that code spells out only fails when that line runs, which a test may never reach.
TEST_F(Assets, EveryNameThatTheCodeSpellsOutIsThere) {
    const SpelledOut names = ReadSources();
    EXPECT_GT(names.messages.size(), 25u);
    for (const std::string& id : names.messages)
        ExpectMessage(id, "the code");
    for (int stage = 1; stage <= tables.Stages().Count(); ++stage)
        if (film::TopicOf(stage))
            ExpectMessage(fmt::format("Tutorial {}", stage), "a tutorial");
    EXPECT_GT(names.templates.size(), 20u);
    for (const std::string& path : names.templates)
        EXPECT_NO_THROW(resources.Template(path)) << path;
    EXPECT_GT(names.sounds.size(), 50u);
    for (const std::string& path : names.sounds)
        EXPECT_NO_THROW(resources.Sound(path)) << path;
    EXPECT_GT(names.sprites.size(), 10u);
    const Atlases& sprites = resources.Sprites();
    for (const std::string& name : names.sprites)
        EXPECT_TRUE(sprites.Find(name)) << name;
    for (const std::string& name : names.frames)
        EXPECT_TRUE(sprites.Find(name + "_0")) << name;

    std::set<std::string> clips;
    for (const std::string& path : PathsUnder(resources.Folder() / "templates", ".yaml"))
        CollectClips(resources.Template(path), clips);
    for (const std::string& clip : names.clips)
        EXPECT_TRUE(clips.contains(clip)) << clip;
}

/// The board's things are named by tables, for every kind.
TEST_F(Assets, EveryKindOfBlockTileAndGoalThatHasASpriteHasItThere) {
    const Atlases& sprites = resources.Sprites();
    std::vector<std::string_view> names;
    for (int block = 0; block <= static_cast<int>(BlockType::Letter_Unlock); ++block) {
        for (int special = 0; special <= static_cast<int>(SBlockType::Empty); ++special)
            names.push_back(
                GetBlockSpriteNameByType(static_cast<BlockType>(block), static_cast<SBlockType>(special)));
        names.push_back(GetCrayonSpriteName(static_cast<BlockType>(block)));
        names.push_back(GetBlockNameByType(static_cast<BlockType>(block)));
    }
    for (int tile = 0; tile <= static_cast<int>(TileType::ComboLightChild); ++tile)
        names.push_back(GetTileSpriteNameByType(static_cast<TileType>(tile)));
    for (int goal = 0; goal <= static_cast<int>(MissionType::ComboLight); ++goal)
        names.push_back(GetMissionIconByMissionType(static_cast<MissionType>(goal)));
    std::erase(names, std::string_view());
    EXPECT_GT(names.size(), 100u);
    for (const std::string_view name : names)
        EXPECT_TRUE(sprites.Find(name)) << name;
}

} // namespace
} // namespace orlivane
