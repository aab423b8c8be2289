/*
 * Checks the shipped stages as one set: their order, variety, move counts, and where each feature
 * first appears. The tests share a single read of the stage folder through All, and CountOf counts
 * the stages that pass a test. IntroductionsIn gives a stage number for each feature, counted from
 * 1, while the list itself is indexed from 0.
 */
#include "stages/Features.h"
#include "stages/StageReader.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orlivane {
namespace {

/// The shipped stages.
class StageSet : public testing::Test {
protected:
    static const std::vector<Stage>& All() {
        // Read at the first call and kept until the process ends, so the reference handed out
        // stays valid in every test.
        static const std::vector<Stage> stages = ReadStageFolder(ORLIVANE_STAGES);
        return stages;
    }

    static auto CountOf(auto test) { return std::ranges::count_if(All(), test); }
};

TEST_F(StageSet, RunsUnbrokenToTheLastStageWithNoRepeats) {
    // The length is asserted first, so a list of the wrong length ends the test before back() or
    // the loop uses it.
    ASSERT_EQ(std::ssize(All()), Constant::MaxStage);
    ASSERT_EQ(All().back().row.miIndex, Constant::MaxStage);
    const auto shapeOf = [](int index) { return ShapeOf(All()[index].maps.front()); };
    for (int index = 0; const Stage& stage : All()) {
        // A stage matches itself, so a count of 1 means that it has no twin elsewhere.
        EXPECT_EQ(CountOf([&](const Stage& other) { return AreTwins(stage, other); }), 1) << stage.origin;
        // Two neighbours may share a shape, but a third in a row fails. The index test comes
        // first, so the first two stages never look back past the start of the list.
        EXPECT_FALSE(index >= 2 && shapeOf(index) == shapeOf(index - 1) &&
                     shapeOf(index) == shapeOf(index - 2))
            << stage.origin;
        const int moves = stage.maps.front().miMoveCount;
        // Only a stage with a single map is held to 12 to 45 moves, because several maps split the
        // stage's moves between them.
        EXPECT_TRUE(stage.maps.size() > 1 || (moves >= 12 && moves <= 45)) << stage.origin;
        ++index;
    }
}

TEST_F(StageSet, AnObstacleWithATutorialFirstAppearsInIt) {
    const std::map<std::string_view, int> tutorials{{"slates", 1},
                                                    {"pots", 5},
                                                    {"artifacts", 8},
                                                    {"stones", 18},
                                                    {"torches", 21},
                                                    {"ice", 31},
                                                    {"mosaic", 41},
                                                    {"gold", 51},
                                                    {"paintings", 66},
                                                    {"bags", 86},
                                                    {"compasses", 111},
                                                    {"caves", 146},
                                                    {"letters", 191},
                                                    {"coloured pots", 251},
                                                    {"hidden cells", 301},
                                                    {"cages", 351},
                                                    {"coloured stones", 401},
                                                    {"marbles", 451}};
    // Features missing from this list may turn up as well, but each one listed must first appear
    // at exactly its number.
    EXPECT_THAT(IntroductionsIn(All()), testing::IsSupersetOf(tutorials));
}

TEST_F(StageSet, EverythingElseComesInOneAtATimeWithNoOtherObstacle) {
    const auto introductions = IntroductionsIn(All());
    for (const std::string_view feature :
         {"gaps", "fall up", "fall left", "fall right", "currents", "dry chains", "warps", "conveyors",
          "maps", "links", "vines", "webs", "iron", "crayons", "urns", "shrines"}) {
        // Fatal, because at() below would throw for a feature that no stage has.
        ASSERT_TRUE(introductions.contains(feature)) << feature;
        const int number = introductions.at(feature);
        // The feature's own entry is the 1, so a second feature introduced at the same stage makes
        // it 2 and fails.
        EXPECT_EQ(std::ranges::count(introductions, number, [](const auto& entry) { return entry.second; }),
                  1)
            << feature;
        // Besides the new feature, the stage may hold only slates, several maps and falls, so that
        // nothing else distracts from what is new.
        EXPECT_THAT(FeaturesOf(All()[number - 1]),
                    testing::Each(testing::AnyOf(feature, "slates", "maps", testing::StartsWith("fall"))));
    }
}

TEST_F(StageSet, HasEveryGoalThatCanBeMetAndStagesOfEveryLength) {
    using enum MissionType;
    // Steps through the goals by number, so a goal added between Score and ComboLight is tested
    // with no change here.
    for (int value = static_cast<int>(Score); value <= static_cast<int>(ComboLight); ++value) {
        const auto goal = static_cast<MissionType>(value);
        const auto asksFor = [&](const Stage& stage) {
            return std::ranges::count(stage.maps.front().m_ListMissionType, goal) > 0;
        };
        // This works both ways: the goals from fSlate_Red to fSlate_Purple must be asked for by no
        // stage, and the others by at least one.
        EXPECT_EQ(CountOf(asksFor) > 0, goal < fSlate_Red || goal > fSlate_Purple) << "goal " << value;
    }
    for (int maps = 1; maps <= StageData::kMaxMaps; ++maps)
        EXPECT_GT(CountOf([&](const Stage& stage) { return stage.row.miMapCount == maps; }), 0)
            << maps << " maps";
    EXPECT_GE(CountOf([](const Stage& stage) { return stage.maps.size() > 1; }), 30);
}

TEST_F(StageSet, HasEveryTileAndObstacleThatHasARule) {
    std::set<int> tiles;
    std::set<int> blocks;
    for (const Stage& stage : All())
        for (const MapData& map : stage.maps)
            for (const int cell : kCells) {
                // Both tile layers go into one set, so a tile counts as seen on whichever layer it
                // lies. Blocks have a set of their own, since their numbers belong to another
                // enum.
                tiles.insert({static_cast<int>(map.maBTile[cell]), static_cast<int>(map.maFTile[cell])});
                blocks.insert(static_cast<int>(map.maBlock[cell]));
            }
    // Both ends are included, and every number between them must occur. Values that lie between
    // two of the ranges below are not checked.
    const auto expectAll = [](const std::set<int>& seen, auto first, auto last) {
        for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value)
            EXPECT_TRUE(seen.contains(value)) << value;
    };
    expectAll(tiles, TileType::Goal, TileType::JewelTile);
    expectAll(tiles, TileType::BSlateLv1, TileType::Web);
    expectAll(tiles, TileType::FSlate_Red, TileType::Painting_3x3);
    expectAll(tiles, TileType::JewelDust_Lv1, TileType::ComboLightChild);
    expectAll(blocks, BlockType::Compass, BlockType::DisBLv04);
    expectAll(blocks, BlockType::DisColor_Red, BlockType::Marble_On);
    expectAll(blocks, BlockType::Marble_Off, BlockType::Marble_Off);
    expectAll(blocks, BlockType::Letter_Lock, BlockType::Letter_Unlock);
}

} // namespace
} // namespace orlivane
