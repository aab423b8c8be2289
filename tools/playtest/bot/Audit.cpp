/*
 * Checks a resting board for contradictions between blocks, cells, the pool and the goal list.
 * AuditBoardAtRest runs the checks in turn and the first contradiction throws, so later ones go
 * unreported. It changes nothing, but it holds only for a board at rest: blocks on the move would
 * fail it.
 */
#include "playtest/bot/Audit.h"

#include "engine/base/FatalError.h"
#include "engine/ui/Label.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"

namespace orlivane {

namespace {

void AuditBlock(const BlockData& block) {
    const CellData* cell = block.Cell();
    if (!cell)
        return;
    // A cell points back at a single block. If two blocks name the same cell, at least one of them
    // isn't the one it points at.
    if (cell->Block() != &block)
        throw FatalError("two blocks rest in cell {}", cell->miIdx);
    if (!block.IsResting() || FillsCell(cell->mFType) ||
        block.Owner().LocalPosition() != cell->LocalPosition())
        throw FatalError("the block of cell {} is out of place", cell->miIdx);
}

void AuditCell(const Board& board, const CellData& cell) {
    // An empty cell is accepted if it is closed, can't hold a block, or passes
    // CheckPrevStoneBlock.
    if (!cell.Block() && cell.IsOpen() && cell.IsPossibleBlockInCell() && !board.CheckPrevStoneBlock(cell))
        throw FatalError("cell {} is left empty", cell.miIdx);
}

void AuditPool(const Board& board) {
    // Starts from the blocks in use and takes off those each map lists: 81 in use with lists of 40
    // and 40 leaves 1 lost. A negative result, with more listed than in use, is an error too.
    int lost = board.CountBlocksInUse();
    for (const BoardGrid::Map& map : board.Maps())
        lost -= static_cast<int>(map.mBlockDataList.size());
    if (lost != 0)
        throw FatalError("{} blocks are neither on a map nor in the pool", lost);
}

void AuditGoal(const Board& board, int slot, const Object& entry) {
    const int left = board.GetGoalRemainder(slot);
    const std::string& shown = entry.Get<Label>("Label").Text();
    // A ticked goal needs nothing left or a goal the board calls met, and its number isn't
    // compared. An unticked one must show the exact remainder.
    if (entry.Child("CheckIcon").IsActive()) {
        if (left > 0 && !board.IsGoalMet(slot))
            throw FatalError("goal {} is ticked, with {} left", slot + 1, left);
    } else if (shown != std::to_string(left)) {
        throw FatalError("goal {} shows {}, with {} left", slot + 1, shown, left);
    }
}

} // namespace

void AuditBoardAtRest(const GameManager& game) {
    for (const BlockData* block : game.Blocks())
        AuditBlock(*block);
    for (const CellData* cell : game.Cells())
        AuditCell(game, *cell);
    AuditPool(game);
    // The position of an entry in the grid is taken as its goal slot, so the two must keep the
    // same order.
    for (int slot = 0;
         const Object* entry : game.mFieldUI->Owner().Child("Top/TopBar/Mission/Grid").Children())
        AuditGoal(game, slot++, *entry);
}

} // namespace orlivane
