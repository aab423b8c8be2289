/*
 * Advances the blocks and cells of the map in play by a frame and answers whether the board has
 * come to rest. StepBlocksAndCells hands the blocks one by one to StepBlock, which sends them on
 * by state, and then runs the cells' own death waits. The two checks change nothing: one looks for
 * cells still to be filled, the other for things still under way.
 */
#include "board/flow/Settling.h"

#include "board/Board.h"
#include "engine/scene/Clock.h"

#include <algorithm>

namespace orlivane {

bool Settling::CheckBlockStateWait() const {
    const auto isSettled = [this](const CellData* cell) {
        if (const BlockData* block = cell->Block())
            return block->mState == BlockState::CheckMove;
        return !cell->IsOpen() || !cell->IsPossibleBlockInCell() || mBoard->CheckPrevStoneBlock(*cell);
    };
    return !mBoard->IsBlastRunning() && std::ranges::all_of(mBoard->Cells(), isSettled);
}

/// An empty cell counts only if a block really can get there, or the board would wait for it for ever. A
/// bubble in the air counts, for the slate it lays may open a goal again.
bool Settling::CheckBlockSideWait() const {
    const auto isBusy = [](const BlockData* block) {
        return block->mState != BlockState::CheckMove || block->mbWaitChange;
    };
    // A block at rest still counts if it has somewhere to go.
    const auto canMove = [this](const BlockData* block) { return mBoard->CanMove(*block); };
    return mBoard->IsBlastRunning() || mBoard->IsSweeping() ||
           std::ranges::any_of(mBoard->Blocks(), isBusy) ||
           std::ranges::any_of(mBoard->Cells(), &CellData::bDeathWait) ||
           std::ranges::any_of(mBoard->Cells(), &CellData::BubbleShooterCheck) ||
           std::ranges::any_of(mBoard->Blocks(), canMove);
}

void Settling::StepBlocksAndCells() {
    mStepping = mBoard->Blocks();
    for (BlockData* block : mStepping)
        StepBlock(*block);

    // Cells hold their death waits while a colour bomb goes off, as StepDeadBlock does for dead
    // blocks.
    if (mBoard->iColorBombPang() > 0)
        return;
    for (CellData* cell : mBoard->Cells())
        if (cell->bDeathWait)
            cell->StepDeathWait(mBoard->FrameTime());
}

void Settling::StepBlock(BlockData& block) {
    if (block.mbWaitChange)
        mBoard->WaitChangeBlockSType(block);
    else if (block.mState == BlockState::Death)
        StepDeadBlock(block);
    else if (block.mState == BlockState::CheckMove && mBoard->mTombBlockCnt == 0)
        StepRestingBlock(block);
}

void Settling::StepRestingBlock(BlockData& block) {
    CellData* cell = block.Cell();
    if (cell && cell->bDeathWait)
        return;
    const bool delivered =
        IsArtifact(block.mType) && cell && cell->mbArtifactEnd && !cell->IsExistFrontTile();
    // While miDragMove is not zero, a delivered artifact is not collected but goes through
    // CheckMove.
    if (delivered && mBoard->miDragMove == 0) {
        cell->View().SetGoalSpotSprite();
        mBoard->Death(block, kMatchHit);
    } else {
        mBoard->CheckMove(block);
    }
}

// Time is added after the test, so a delay of three frames, counted from zero, takes three adding
// steps, and the fourth deletes.
void Settling::StepDeadBlock(BlockData& block) {
    if (mBoard->iColorBombPang() > 0)
        return;
    if (!Clock::Reached(block.mfDeathElapseTime, Constant::mfDeathDelayTime)) {
        block.mfDeathElapseTime += mBoard->FrameTime();
        return;
    }
    // Resting blocks are not stepped until this count is back at zero, so a tomb block must give
    // up its share before it is deleted.
    if (block.isTombBlock)
        --mBoard->mTombBlockCnt;
    mBoard->Delete(block);
}

} // namespace orlivane
