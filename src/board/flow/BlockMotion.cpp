#include "board/flow/BlockMotion.h"

#include "board/Board.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace orlivane {

void BlockMotion::CheckMove(BlockData& block) {
    // A block that lands while moves are held bounces at once, rather than when the hold ends.
    const bool held = miDragMove > 0 || mBoard->IsBlastRunning();
    if (held && std::exchange(block.bounceCheck, false))
        Land(block);
    if (held)
        return;
    if (CanAdvanceInQueue(block)) {
        block.PlaceInSlot(block.CellIdx() + 1);
        Drop(block, mBoard->SlotPosition(*mBoard->GetCellData(block.miNextIdxInNew), block.CellIdx()));
    } else if (CellData* below = mBoard->FindFall(block)) {
        Fall(block, *below);
    } else if (!CheckSideMove(block) && std::exchange(block.bounceCheck, false)) {
        Land(block);
    }
}

bool BlockMotion::CanMove(const BlockData& block) const {
    return CanAdvanceInQueue(block) || mBoard->FindFall(block) || mBoard->FindSlide(block);
}

bool BlockMotion::CanAdvanceInQueue(const BlockData& block) const {
    if (block.CellIdx() >= -1)
        return false;
    const auto& queue = mBoard->GetCellData(block.miNextIdxInNew)->mSpawnQueue;
    return std::ranges::find(queue, block.CellIdx() + 1, &BlockData::CellIdx) == queue.end();
}

void BlockMotion::Fall(BlockData& block, CellData& to) {
    const bool entering = !block.Cell();
    CellData* cell = entering ? mBoard->NextCellOf(block) : block.Cell();
    CellData& start = *cell;
    while (cell != &to) {
        cell = mBoard->GetCellData(cell->miNextIdx);
        if (std::exchange(cell->isEmptyCell, false) && !mBoard->CheckPrevStoneBlock(*cell))
            mBoard->CreateNewBlockData(*cell);
    }
    block.PlaceIn(to);
    if (entering) {
        // Only now, so that the blocks it has just asked for queue up behind it.
        std::erase(start.mSpawnQueue, &block);
        block.UpdateData();
        block.View().FadeIn(start.LocalPosition());
    }
    Drop(block, to.LocalPosition());
}

/// Starts a slide, if the block can make one.
bool BlockMotion::CheckSideMove(BlockData& block) {
    CellData* to = mBoard->FindSlide(block);
    if (!to)
        return false;
    CellData& from = *block.Cell();
    if (!mBoard->CheckPrevStoneBlock(from)) {
        mBoard->CreateNewBlockData(from);
        from.isEmptyCell = false;
    }
    to->isEmptyCell = false;
    block.mSlidFrom[from.miIdx] = true;
    block.PlaceIn(*to);
    Drop(block, to->LocalPosition());
    return true;
}

void BlockMotion::Drop(BlockData& block, Vec2 target) {
    block.mState = BlockState::Move;
    block.Owner().Start(Co_AccelMove(block, target));
}

/// It bounces off whatever block has the next index. After the end of a chain that is -1, so a block on the
/// floor bounces while a new one is about to enter.
void BlockMotion::Land(BlockData& block) {
    const auto isNext = [&block](const BlockData* other) {
        return other->CellIdx() == block.Cell()->miNextIdx;
    };
    if (!block.Cell() || std::ranges::any_of(mBoard->Blocks(), isNext))
        block.View().MoveFinishBounce();
}

Routine BlockMotion::Co_AccelMove(BlockData& block, Vec2 target) {
    bool arrived = false;
    while (!arrived) {
        arrived = Advance(block, target, Constant::BlockAccel);
        block.View().FollowEntry();
        co_await NextFrame();
    }
    block.bounceCheck = true;
    block.mState = BlockState::CheckMove;
}

void BlockMotion::StartSwapMove(BlockData& block, CellData& to) {
    ++miDragMove;
    block.PlaceIn(to);
    block.mState = BlockState::Move;
    block.Owner().Start(Co_Move(block, to.LocalPosition()));
}

Routine BlockMotion::Co_Move(BlockData& block, Vec2 target) {
    while (!Advance(block, target, Constant::BlockSwapSpeed))
        co_await NextFrame();
    block.mState = BlockState::CheckMove;
    --miDragMove;
}

bool BlockMotion::Advance(BlockData& block, Vec2 target, float speed) const {
    Object& object = block.Owner();
    object.SetLocalPosition(MoveTowards(object.LocalPosition(), target, speed * mBoard->FrameTime()));
    return object.LocalPosition() == target;
}

} // namespace orlivane
