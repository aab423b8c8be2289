/*
 * Checks how blocks fall, slide and are replaced, and that the board comes to rest afterwards.
 * Most tests lay a board, set it going with Cascade, which costs no move, and look at the result.
 * With refills off the whole picture is known beforehand; with refills on, tests count cells or
 * accept a set of colours.
 */
#include "BoardTest.h"
#include "engine/input/Collider.h"

#include <set>

namespace orlivane {
namespace {

class FallTest : public BoardTest {
protected:
    int CountEmptyCells() {
        return static_cast<int>(std::ranges::count_if(board.Cells(), [](const CellData* cell) { return cell->isActiveCell(); }));
    }
};

TEST_F(FallTest, BlocksFallAndSlide) {
    // The pictures after the fall show blocks and tiles but no arrows or warps, so "R+>" can read
    // as "_" and the gap "~" as "-".
    const BoardCase cases[] = {
        {"to the lowest free cell", {"R", "G", "_", "_"}, {"_", "_", "R", "G"}},
        {"not out of a prison or ice, nor through one",
         {"B Y", "R+j1 G+i1", "_ _"},
         {"B Y", "R+j1 G+i1", "_ _"}},
        {"to the lower right before the lower left",
         {"f1 R f1",
          "_ G _"},
         {"f1 _ f1",
          "_ G R"}},
        {"straight down before sideways",
         {"R f1",
          "_ _"},
         {"_ f1",
          "R _"}},
        {"sideways, and then down",
         {"R f1",
          "G _",
          "- _"},
         {"_ f1",
          "G _",
          "- R"}},
        {"along a bent chain", {"R+> _+> _", "- - _"}, {"_ _ _", "- - R"}},
        {"through a warp", {"R+w1 - _+W1"}, {"_ - R"}},
        {"across a gap", {"R", "~", "_"}, {"_", "-", "R"}},
    };
    for (const BoardCase& c : cases) {
        Start(c.before);
        Cascade();
        EXPECT_TRUE(Shows(c.after)) << c.what;
    }
}

TEST_F(FallTest, ANewBlockTakesNoTouchUntilItHasACell) {
    Start({"R G R R"}, {.refills = true});
    // The swap makes G R R R, so three reds go and new blocks are called in.
    ASSERT_TRUE(Swipe(0, 0, Direction::Right));
    int waiting = 0;
    // Single steps instead of Settle, because the wait outside the grid is over by the time the
    // board rests.
    for (int step = 0; step < 120; ++step) {
        RunSteps(1);
        for (const BlockData* block : board.Blocks()) {
            // No cell yet, but not dying either: such a block is waiting to enter. Blocks with
            // neither a slot nor a cell are passed over below.
            const bool inSlot = block->CellIdx() < 0 && block->mState < BlockState::GoTomb;
            waiting += inSlot;
            if (inSlot || block->Cell()) {
                ASSERT_EQ(block->Owner().Get<Collider>().IsEnabled(), !inSlot);
            }
        }
    }
    // Without this the test would also pass if no block had ever been seen waiting.
    EXPECT_GT(waiting, 0);
}

TEST_F(FallTest, ASlideTurnsWithTheFlow) {
    // The side tried first turns with the fall: right when blocks fall down, left when they rise,
    // up when they go right and down when they go left.
    const std::pair<Heading, BoardCase> cases[] = {
        {kUp, {"up", {"_ G _", "f1 R f1"}, {"R G _", "f1 _ f1"}}},
        {kRight, {"right", {"f1 _", "R G", "f1 _"}, {"f1 R", "_ G", "f1 _"}}},
        {kLeft, {"left", {"_ f1", "G R", "_ f1"}, {"_ f1", "G _", "R f1"}}},
    };
    for (const auto& [fall, c] : cases) {
        Start(c.before, {.fall = fall});
        Cascade();
        EXPECT_TRUE(Shows(c.after)) << c.what;
    }
}

TEST_F(FallTest, EachLostBlockIsReplacedOnceAndInAnAllowedColour) {
    // The yellow block stays in the first column and drops from top to bottom in the second. It
    // must end at the bottom either way, with three new blocks above it.
    for (const Rows& column : {Rows{"R", "R", "R", "Y"}, Rows{"Y", "R", "R", "R"}}) {
        Start(column, {.refills = true, .colors = "GBP"});
        Cascade();
        EXPECT_EQ(CountEmptyCells(), 0);
        EXPECT_EQ(board.CountBlocksInUse(), 4);
        EXPECT_EQ(Describe(0, 3), "Y");
        for (int y = 0; y < 3; ++y)
            EXPECT_THAT(Describe(0, y), testing::AnyOfArray({"G", "B", "P", "G-", "B-", "P-"}));
    }
}

TEST_F(FallTest, ComesToRestWhereTheMarksAloneWouldLeaveItWaiting) {
    // The number is how many cells are still empty at rest. Cascade checks the rest itself, as
    // Settle fails the test if the board never stops.
    const std::tuple<const char*, Rows, int> cases[] = {
        {"a chain that starts empty", {"_", "_", "_"}, 0},
        {"ice with no block in it", {"R", "_+i1", "_"}, 1},
        {"a neighbour that flows another way, and so cannot slide in",
         {"R+< f1",
          "- _"},
         1},
        {"a warp that brings a block back to where it slid from",
         {"f1 R+W1",
          "_+w1 G+j1"},
         1},
        {"a board with nothing loose on it", {"R+i1"}, 0},
    };
    for (const auto& [what, rows, empty] : cases) {
        SCOPED_TRACE(what);
        Start(rows, {.refills = true});
        Cascade();
        EXPECT_EQ(CountEmptyCells(), empty);
    }
}

TEST_F(FallTest, OnceEveryGoalIsMetRefillsComeInAllSixColours) {
    Start({"G", "B", "G", "B"}, {.refills = true, .colors = "GB"});
    std::set<BlockType> colours;
    for (int turn = 0; turn < 100; ++turn) {
        // The flag stands for every goal being met, which lifts the limit to green and blue.
        board.mbAllBlockCreateCheck = true;
        // Losing the lowest block lets the column drop by one, so one new block enters at the top
        // each turn.
        board.Death(BlockAt(0, 3), kQuietHit);
        Cascade();
        for (int y = 0; y < 4; ++y)
            colours.insert(BlockAt(0, y).mType);
    }
    // The size must match exactly, so a type that is not one of the six colours would fail this as
    // well.
    EXPECT_EQ(colours.size(), kBlockColors.size());
}

TEST_F(FallTest, NoArtifactEntersALineThatHasOne) {
    // The cell emptied each turn is (0, 0), the head of the first column or, in the last case, of
    // the first row. There an artifact two rows away is enough to keep another out.
    const std::tuple<const char*, Heading, Rows, bool> cases[] = {
        {"one in the column below", kDown, {". . .", ". . .", "A1 . ."}, false},
        {"one in another column", kDown, {". . .", ". . .", ". . A1"}, true},
        {"a chain that runs across, and one anywhere", kRight, {". . .", ". . .", ". . A1"}, false},
    };
    for (const auto& [what, fall, rows, enters] : cases) {
        Start(rows, {.refills = true, .fall = fall});
        int entered = 0;
        for (int turn = 0; turn < 40; ++turn) {
            board.bCreateArtifactB = true;
            board.Death(BlockAt(0, 0), kQuietHit);
            Cascade();
            entered += BlockAt(0, 0).mType == BlockType::Artifact_B;
        }
        // Where an artifact may enter, one in 40 turns is enough; where it may not, a single one
        // fails.
        EXPECT_EQ(entered > 0, enters) << what;
    }
}

TEST_F(FallTest, AColourBombHoldsTheDeadAndTheDeathWaitOfCells) {
    Start({"R G"});
    board.Death(BlockAt(0, 0), kQuietHit);
    Cell(1, 0).bDeathWait = true;
    // While this count is above zero, a dead block keeps its cell however long the board runs.
    // Both holds must end soon after it returns to zero.
    board.SetColorBombPang(1);
    RunFor(2);
    ASSERT_TRUE(Cell(0, 0).Block());
    EXPECT_EQ(Cell(0, 0).Block()->mState, BlockState::Death);
    EXPECT_TRUE(Cell(1, 0).bDeathWait);

    board.SetColorBombPang(0);
    RunFor(0.4f);
    EXPECT_FALSE(Cell(0, 0).Block());
    EXPECT_FALSE(Cell(1, 0).bDeathWait);
}

TEST_F(FallTest, AMapLinkCopiesThePreviousMapsLaneFromItsEnd) {
    // With no goals the first map is done at once. Its colours differ from the refill colours, so
    // a copied block cannot be taken for a new one.
    Start({"R", "G|", "p2"}, {.goals = {}, .refills = true, .colors = "YB", .laterMaps = {{"_+L", "_", "_", "_"}}});
    // Outlasts the one second after which the fake screen ends a map move.
    RunFor(1.2f);
    Cascade();
    // The lane enters from its lower end: p2 first, then G| and R. The fourth cell gets a new
    // block.
    EXPECT_TRUE(Shows({"?", "R", "G|", "p2"}));
    EXPECT_THAT(Describe(0, 0), testing::AnyOfArray({"Y", "B"}));
}

TEST_F(FallTest, ArtifactsComeOneAtATimeAndAreCollectedAtTheirGoal) {
    Start({". . .", ". . .", ".+go .+go .+go"}, {.goals = {{MissionType::Artifact, 3}}, .refills = true});
    // Taking a block from the bottom row in turn lowers each column towards its goal cell. The
    // limit of 60 turns stops the loop if artifacts fail to come.
    for (int turn = 0; turn < 60 && !board.mbStageComplete; ++turn) {
        board.Death(BlockAt(turn % 3, 2), kQuietHit);
        Cascade();
        ASSERT_LE(board.CountBlocks(BlockType::Artifact), 1);
    }
    EXPECT_TRUE(board.mbStageComplete);
    EXPECT_EQ(board.miMissionFindTreasureCount, 3);
}

TEST_F(FallTest, AnArtifactInAPrisonIsNotCollected) {
    Start({"A1+go+j2"}, {.goals = {{MissionType::Artifact, 2}}});
    Cascade();
    EXPECT_EQ(board.miMissionFindTreasureCount, 0);
}

} // namespace
} // namespace orlivane
