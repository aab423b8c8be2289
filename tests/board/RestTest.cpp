/*
 * Builds random cluttered boards, lets each one settle and then plays up to twelve hinted moves on
 * it. Before each move it checks that no block is left dying, lost or away from its cell. The dice
 * have a fixed seed and are shared by the drawing of all boards, so each board depends on the
 * draws before it.
 */
#include "BoardTest.h"

#include "engine/base/FatalError.h"

namespace orlivane {
namespace {

/// Plays boards that no one would design, to find any that never comes to rest.
class RestTest : public BoardTest {
protected:
    template <std::size_t N>
    std::string Sometimes(int percent, const char* const (&codes)[N]) {
        return mDice.Range(0, 100) < percent ? std::string("+") + codes[mDice.Range(0, N)] : "";
    }

    std::string RandomCell(int clutter) {
        // Integer division: a clutter of 39 makes 13 cells in a hundred a hole, and about a third
        // of those are `~`.
        if (mDice.Range(0, 100) < clutter / 3)
            return mDice.Range(0, 3) == 0 ? "~" : "-";
        // Each list adds at most one code, so two codes of the same list never share a cell.
        return "." + Sometimes(clutter, {"_", "R|", "G-", "B*", "R*", "@", "p1", "p3", "pR", "co", "A1", "m0", "l2"}) +
               Sometimes(clutter, {"s1", "s3", "jt", "d2", "go"}) +
               Sometimes(clutter, {"f1", "f2", "fR", "j1", "j2", "i1", "i2", "vi", "wb", "bg", "t0", "k0", "x1", "bs", "ev"}) +
               Sometimes(clutter / 2, {"^", "v", "<", ">", "o", "!"});
    }

    /// Draws boards until one is fit to build.
    Rows StartRandomBoard() {
        const int clutter = mDice.Range(5, 40);
        Rows rows(mDice.Range(4, 10));
        for (std::string& row : rows)
            for (int x = 0; x < Constant::CELL_X; ++x)
                row += RandomCell(clutter) + " ";
        // Down is listed twice, and so has two chances in five.
        const Heading fall = std::array{kDown, kDown, kUp, kLeft, kRight}[mDice.Range(0, 5)];
        try {
            Start(rows, {.goals = {{MissionType::Artifact, 99}, {MissionType::JewelTile}, {MissionType::BubbleShooter, 9}},
                         .refills = true,
                         .colors = "RGBY",
                         .fall = fall});
            return rows;
        } catch (const FatalError&) {
            // The dice have moved on since the failed attempt, so this call draws a different
            // board.
            return StartRandomBoard();
        }
    }

    void ExpectEveryBlockInItsOwnCell() {
        EXPECT_EQ(board.mTombBlockCnt, 0);
        // A block that is in use but missing from the list, or listed but no longer in use, would
        // make these counts differ.
        EXPECT_EQ(board.CountBlocksInUse(), std::ssize(board.Blocks()));
        for (const BlockData* block : board.Blocks()) {
            EXPECT_EQ(block->mState, BlockState::Wait);
            if (const CellData* cell = block->Cell()) {
                EXPECT_EQ(cell->Block(), block);
                EXPECT_FALSE(FillsCell(cell->mFType));
                EXPECT_EQ(block->Owner().LocalPosition(), cell->LocalPosition());
            }
        }
    }

private:
    Random mDice{7};
};

TEST_F(RestTest, EveryTurnOfAClutteredBoardEnds) {
    for (int attempt = 0; attempt < 100 && !HasFailure(); ++attempt) {
        // The argument itself draws and starts the board; its rows are then printed with any
        // failure in this attempt.
        SCOPED_TRACE(testing::PrintToString(StartRandomBoard()));
        // A random board may hold matches from the start, which have to be gone before the first
        // check.
        Cascade();
        for (int move = 0; move < 12 && !HasFailure(); ++move) {
            ExpectEveryBlockInItsOwnCell();
            const Hints::Hint hint = board.FindHint();
            if (!hint)
                break;
            ASSERT_TRUE(board.BlockData_Swap(*hint.mover, Hints::CheckHintBlockMoveDir(*hint.mover->Cell(), *hint.destination)));
            Settle();
        }
    }
}

} // namespace
} // namespace orlivane
