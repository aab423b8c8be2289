/*
 * Turns the text form of stages into Stage records, line by line. A line that starts with a space
 * is a row of the latest map; other lines are settings, apart from blank ones and those whose
 * first word begins with #. Settings gather in mRules and rows in mSketches until the next stage
 * or the end of the text, when EndStage builds the maps from both, so a goal written below a map
 * still applies to it. ReadStageFolder joins the files of a folder and refuses a stage number used
 * twice.
 */
#include "stages/StageReader.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "stages/MapSketch.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <utility>

namespace orlivane {

namespace {

// clang-format off
constexpr std::string_view kGoalNames[]{ // by MissionType
    "None", "Score", "bSlate", "Block", "Compass", "Artifact", "Artifact_B", "JewelTile", "Multi01", "Web",
    "DisBlock", "DisColor", "fSlate", "fSlate_Red", "fSlate_Orange", "fSlate_Yellow", "fSlate_Green",
    "fSlate_Blue", "fSlate_Purple", "Marble", "Letter", "Bag", "Torch", "Cave", "GoldBar", "Ice", "Painting",
    "Crayon", "IronBox", "Prison", "BubbleShooter", "ComboLight"};
// clang-format on
constexpr std::string_view kColourNames[]{"R", "O", "Y", "G", "B", "P"};
// An index found in kFallNames picks from kFalls, so the two must keep the same order.
constexpr std::string_view kFallNames[]{"down", "up", "left", "right"};
constexpr Heading kFalls[]{kDown, kUp, kLeft, kRight};
constexpr std::string_view kAnySpecialNames[]{"*", "V", "H"}; // from AllBomb on
constexpr std::string_view kWithoutNames[]{"advert", "boosters"};

// The other kinds take no number: in "goal Ice 5", ReadSetting refuses the 5 as one word too many.
bool TakesCount(MissionType kind) {
    using enum MissionType;
    return kind == Score || kind == Block || kind == Artifact || kind == Artifact_B || kind == Bag ||
           kind == BubbleShooter;
}

class StageReader {
public:
    std::vector<Stage> Read(const std::string& text, const std::string& fileName) {
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            mOrigin = fmt::format("{}:{}", fileName, ++number);
            ReadLine(line);
        }
        EndStage();
        return std::move(mStages);
    }

private:
    void ReadLine(const std::string& line) {
        mWords = std::istringstream(line);
        if (!HasWord() || mWords.peek() == '#')
            return;
        // HasWord has found a word, so the line is not empty. Only a space marks a row; a line
        // indented with a tab is read as a setting.
        if (line.front() != ' ')
            ReadSetting(Word());
        else if (!mSketches.empty())
            mSketches.back().AddRow(line, mOrigin);
        else
            Fail("a row of cells outside a map");
    }

    void ReadSetting(const std::string& key) {
        if (key == "stage")
            BeginStage();
        else if (mStages.empty())
            Fail("expected \"stage\"");
        else if (key == "moves")
            mRules.miMoveCount = Number();
        else if (key == "score")
            mRules.miS_Count = Number();
        else if (key == "colours")
            ReadColours();
        else if (key == "goal")
            ReadGoal();
        else if (key == "without")
            mRules.miSkillDisableCheck = 1 + OneOf(kWithoutNames);
        else if (key == "map")
            BeginMap();
        else
            Fail(fmt::format("\"{}\" is not a setting", key));

        if (HasWord())
            Fail(fmt::format("\"{}\" is one word too many", Word()));
    }

    void BeginStage() {
        // Must come first, as it builds the maps of the stage at the back of mStages from mRules,
        // which are reset below.
        EndStage();
        mStages.push_back({.row = {.miIndex = Number()}, .origin = mOrigin});
        mRules = {};
        mGoals = 0;
    }

    void ReadColours() {
        while (HasWord())
            mRules.miPossibleBlock[OneOf(kColourNames)] = true;
    }

    void ReadGoal() {
        if (mGoals == MapData::kGoalSlots)
            Fail("a stage has at most three goals");
        // The index of the name becomes the enum value, so kGoalNames must follow MissionType
        // without gaps.
        const auto kind = static_cast<MissionType>(OneOf(kGoalNames));
        mRules.m_ListMissionType[mGoals] = kind;
        if (kind == MissionType::Block || kind == MissionType::DisColor)
            mRules.miM_Value[mGoals] = GoalBlock();
        if (TakesCount(kind))
            mRules.miM_Count[mGoals] = Number();
        mStages.back().goalOrigins.push_back(mOrigin);
        ++mGoals;
    }

    BlockType GoalBlock() {
        const std::string code = Word();
        if (const std::optional<BlockType> block = ParseBlockCode(code))
            return *block;
        // "V" has index 1 and so gives AllBomb + 1. A code that is in neither list fails in
        // IndexOf.
        return static_cast<BlockType>(static_cast<int>(BlockType::AllBomb) + IndexOf(code, kAnySpecialNames));
    }

    void BeginMap() {
        if (mSketches.size() == StageData::kMaxMaps)
            Fail("a stage has at most six maps");
        // This map is not in mSketches yet, so the size is its index. Without a "panel" option it
        // stays on panel 1.
        int& panel = mStages.back().row.miWayPoint[mSketches.size()] = 1;
        Heading fall = kDown;
        while (HasWord()) {
            if (const std::string option = Word(); option == "panel")
                panel = Number();
            else if (option == "fall")
                fall = kFalls[OneOf(kFallNames)];
            else
                Fail(fmt::format("\"{}\" is not an option of a map", option));
        }
        if (panel > StageData::kPanels)
            Fail("the panels are 1 to 9");
        mSketches.emplace_back(fall);
    }

    void EndStage() {
        if (mStages.empty())
            return;
        Stage& stage = mStages.back();
        // Reports the stage's own origin, as mOrigin may already be at the next stage's line.
        if (mSketches.empty() || std::ranges::any_of(mSketches, &MapSketch::IsEmpty))
            throw FatalError("{}: the stage lacks a map, or a map its rows", stage.origin);
        // The exchange leaves mSketches empty, so the next stage counts its maps from none.
        for (MapSketch& sketch : std::exchange(mSketches, {}))
            AddMap(stage, sketch);
    }

    void AddMap(Stage& stage, MapSketch& sketch) const {
        MapData map = mRules;
        const bool first = stage.maps.empty();
        // With 20 moves and three maps, the sum stays 20 + 0 + 0. Later maps keep the colours, the
        // kinds of goal and their block values.
        if (!first) { // the game adds these up over the maps
            map.miMoveCount = map.miS_Count = 0;
            map.miM_Count = {};
        }
        map.mName = fmt::format("Map_{:04}_{}", stage.row.miIndex, stage.maps.size() + 1);
        // Comes before RowOrigins and Held, which need the corner set here. The pointer to the
        // previous map is good only until the push_back below, which may move the maps.
        sketch.FillLayers(map, first ? nullptr : &stage.maps.back());
        stage.row.mMapName[stage.maps.size()] = map.mName;
        stage.maps.push_back(std::move(map));
        stage.rowOrigins.push_back(sketch.RowOrigins());
        stage.held.push_back(sketch.Held());
        stage.row.miMapCount = static_cast<int>(stage.maps.size());
    }

    // Also skips spaces, which lets ReadLine peek at the first character of the first word.
    bool HasWord() { return !(mWords >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(mWords >> word))
            Fail("the line ends too soon");
        return word;
    }

    // Stops at the first character that is no digit: "12x" gives 12 and leaves "x" as the next
    // word. A number too large for an int fails like a missing one.
    int Number() {
        int number = 0;
        if (!(mWords >> number) || number < 1)
            Fail("expected a number from 1 up");
        return number;
    }

    int OneOf(std::span<const std::string_view> names) { return IndexOf(Word(), names); }

    int IndexOf(const std::string& word, std::span<const std::string_view> names) const {
        const auto found = std::ranges::find(names, word);
        if (found == names.end())
            Fail(fmt::format("\"{}\" is not one of the choices", word));
        return static_cast<int>(found - names.begin());
    }

    [[noreturn]] void Fail(std::string_view problem) const { throw FatalError("{}: {}", mOrigin, problem); }

    std::vector<Stage> mStages;
    std::vector<MapSketch> mSketches;
    // The settings of the stage being read, copied into each of its maps by AddMap.
    MapData mRules;
    // Goals read so far in this stage, and so the next free slot.
    int mGoals = 0;
    std::string mOrigin;
    std::istringstream mWords;
};

} // namespace

std::vector<Stage> ReadStages(const std::string& text, const std::string& fileName) {
    return StageReader().Read(text, fileName);
}

std::vector<Stage> ReadStageFolder(const std::filesystem::path& folder) {
    std::vector<Stage> stages;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder))
        if (file.extension() == ".stages")
            std::ranges::move(ReadStages(ReadFile(file), file.string()), std::back_inserter(stages));

    const auto number = [](const Stage& stage) { return stage.row.miIndex; };
    // A folder is listed in no fixed order. Sorting also puts equal numbers side by side, as
    // adjacent_find needs.
    std::ranges::sort(stages, {}, number);
    if (const auto twin = std::ranges::adjacent_find(stages, {}, number); twin != stages.end())
        throw FatalError("{}: stage {} is also at {}", twin->origin, number(*twin), twin[1].origin);
    return stages;
}

} // namespace orlivane
