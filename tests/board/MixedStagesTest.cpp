/*
 * Plays whole stages read from the test data, one act at a time, until the board no longer waits
 * for input. An act is a hinted swap, a booster on a random cell or, with no move to make, a short
 * wait. After each act the board has settled, and every block that has a cell is checked for
 * leftovers of the turn.
 */
#include "BoardTest.h"
#include "stages/StageReader.h"

namespace orlivane {
namespace {

/// Plays the mixed stages by their hints, with a booster thrown in anywhere now and then.
class MixedStages : public BoardTest {
protected:
    void Begin(const Stage& mixed) {
        std::vector<const MapData*> maps;
        // The board is given pointers into `mixed.maps`, so the stage has to outlive its play.
        for (const MapData& map : mixed.maps)
            maps.push_back(&map);
        board.ResetStage(mixed.row, maps);
        screen.StartStage();
        Settle();
    }

    void Act() {
        CellData& cell = *board.Cells()[dice.Range(0, Constant::CELL_COUNT)];
        // The upper bound is exclusive, so choices run from 0 to 11. Only 0, 1 and 2 try a
        // booster; the rest, and any booster that does not suit the cell, fall through to the
        // hinted swap.
        const int choice = cell.HasBackTile() && !cell.IsExtendCell() ? dice.Range(0, 12) : -1;
        const Hints::Hint hint = board.FindHint();
        // This test has to come first, because the last branch follows the pointers of the hint.
        if (board.mbStageComplete || !hint)
            RunFor(0.5f);
        else if (choice == 0 && !(cell.Block() && IsArtifact(cell.Block()->mType)))
            board.Skill_Pang(cell.miIdx, 0);
        else if (choice == 1)
            board.Skill_LineBomb(cell, 1);
        else if (choice == 2 && cell.Block() && IsGem(cell.Block()->mType))
            board.Skill_RainbowBomb(*cell.Block(), 2);
        else
            board.BlockData_Swap(*hint.mover, Hints::CheckHintBlockMoveDir(*hint.mover->Cell(), *hint.destination));
        Settle();
    }

    /// Nothing of a blast is left on any block, and each stands on its own cell.
    void ExpectAtRest() {
        for (const BlockData* block : board.Blocks()) {
            const CellData* cell = block->Cell();
            if (!cell)
                continue;
            const Object& object = block->Owner();
            // A fatal assertion returns from this method only, which is why the loops of the test
            // also ask `HasFailure`.
            ASSERT_TRUE(cell->Block() == block && cell->IsPossibleBlockInCell() && block->IsResting() &&
                        !block->bColorBombTarget && block->IsColorBomb() == (block->mType == BlockType::Bomb01) &&
                        object.LocalPosition() == cell->LocalPosition() && object.LocalScale() == Vec2{1})
                << "at " << cell->miX << ", " << cell->miY << Shows({"anything"}).message();
        }
    }

    Random dice{7};
};

TEST_F(MixedStages, EveryTurnComesToRestWhateverTheBoosters) {
    std::vector<Stage> stages = ReadStageFolder(ORLIVANE_TEST_DATA);
    std::ranges::move(ReadStageFolder(ORLIVANE_TEST_DATA "/awkward"), std::back_inserter(stages));
    for (const Stage& mixed : stages) {
        SCOPED_TRACE(mixed.origin);
        // The dice run on from one run to the next, so the three runs do not repeat the same
        // choices.
        for (int run = 0; run < 3 && !HasFailure(); ++run) {
            Begin(mixed);
            for (int acts = 0; board.mGameState == GameState::InputWait && !HasFailure(); ++acts) {
                Act();
                ExpectAtRest();
                // A failure here also ends the loop through `HasFailure`, so an endless stage
                // cannot hang the test.
                EXPECT_LT(acts, 1000) << "the stage never ends";
            }
        }
    }
    board.DeathAllBlockData();
}

} // namespace
} // namespace orlivane
