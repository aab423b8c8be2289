/*
 * Checks what a stage looks like right after it is built, before a move is made: the colours
 * dealt, the blocks taken from the pool, paintings, fall directions and the border. Random deals
 * are repeated, since one good deal would prove little.
 */
#include "BoardTest.h"

#include "engine/base/FatalError.h"

namespace orlivane {
namespace {

const Rows kFullMap(9, ". . . . . . . . .");

class BuildTest : public BoardTest {
protected:
    /// The names of the border pieces that a cell shows.
    std::string BorderOf(int x, int y) {
        // Each piece adds the first letter of its group and its own name. They come in child
        // order, so the expected strings depend on that order too.
        std::string names;
        for (const Object* group : Cell(x, y).Owner().Child("OutLine").Children())
            for (const Object* piece : group->Children())
                if (piece->IsActive())
                    names += group->Name().substr(0, 1) + ":" + piece->Name() + " ";
        return names;
    }
};

TEST_F(BuildTest, RandomColoursMakeNoRunWithEachOtherOrWithPresetBlocks) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        Start(kFullMap, {.colors = "RGB"});
        EXPECT_TRUE(MatchFinder(board.MatchableKinds()).Runs().empty());
        // Both free cells lie between two reds, one in the row and one in the column. With red and
        // green allowed, green is the sole answer.
        Start({"R . R|", ". - -", "R - -"}, {.colors = "RG"});
        EXPECT_TRUE(Shows({"R G", "G"}));
    }
}

TEST_F(BuildTest, ALaterMapIsDealtAgainstItsOwnBlocks) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        Start(kFullMap, {.colors = "RGB", .laterMaps = {kFullMap}});
        // Moves the finder's view to the second map; otherwise the first would be checked twice.
        board.miCurFieldMapsIndex = 1;
        EXPECT_TRUE(MatchFinder(board.MatchableKinds()).Runs().empty());
    }
}

TEST_F(BuildTest, ACellThatMayTakeNoColourTakesAnyOfTheMaps) {
    // The last cell has two reds to its left and two greens above, so either colour makes a run.
    // It must still get one of them.
    Start({"- - G", "- - G", "R R ."}, {.colors = "RG"});
    EXPECT_THAT(Describe(2, 2), testing::AnyOfArray({"R", "G"}));
}

TEST_F(BuildTest, AStageMayNeedMoreBlocksThanThePoolHolds) {
    RunFor(2);
    ASSERT_TRUE(board.mbPreLoadBlockComplete);
    // The braces mean three copies of the full map. With the first that makes four maps of 81
    // cells, all dealt at once.
    Start(kFullMap, {.laterMaps = {3, kFullMap}});
    EXPECT_EQ(board.CountBlocksInUse(), 4 * 81);
    board.DeathAllBlockData();
    EXPECT_EQ(board.CountBlocksInUse(), 0);
}

TEST_F(BuildTest, APaintingThatWouldOverhangTheGridIsLeftOut) {
    // The a33 starts in column 7 and would need column 9, one past the edge. The a22 in column 6
    // ends in column 7 and stays.
    Start({"d1 d1 d1 d1 d1 d1 d1 d1+a33 d1",
           "d1 d1 d1 d1 d1 d1 d1 d1 d1",
           "d1 d1 d1 d1 d1 d1 d1+a22 d1 d1",
           "d1 d1 d1 d1 d1 d1 d1 d1 d1"});
    EXPECT_EQ(board.GetRemainCount(MissionType::Painting), 1);
    EXPECT_EQ(Cell(7, 0).mFType, TileType::None);
}

TEST_F(BuildTest, RefusesBlocksThatFallInACircle) {
    EXPECT_THROW(Start({"> v", "^ <"}), FatalError);
}

TEST_F(BuildTest, TheBorderFollowsTheShapeOfTheBoard) {
    // The "ev" cell has no border of its own, and the cell above draws its lower line as if the
    // board ended there.
    Start({". - .",
           "- . .",
           "- - ev"});
    EXPECT_EQ(BorderOf(1, 1), "B:Down_Left S:Up_Left S:Up_Right L:Line_Up L:Line_Down L:Line_Left ");
    EXPECT_EQ(BorderOf(2, 1), "B:Down_Right L:Line_Down L:Line_Right ");
    EXPECT_EQ(BorderOf(2, 2), "");
    EXPECT_TRUE(Cell(2, 1).Owner().Child("MissionObj/Extend/Extend_Down").IsActive());
}

} // namespace
} // namespace orlivane
