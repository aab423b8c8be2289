#pragma once

#include "board/Concern.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class BlockData;
class CellData;

/// Starts and runs falls, slides and swap moves. A block takes its new cell as it sets out, so the one behind
/// it can follow in the same step.
class BlockMotion : public Concern {
public:
    using Concern::Concern;

    /// Lets a block at rest fall or slide if it can, or else finish its landing.
    void CheckMove(BlockData& block);
    bool CanMove(const BlockData& block) const;
    void StartSwapMove(BlockData& block, CellData& to);
    /// Moves the block for one step towards a local position. True once it is there.
    bool Advance(BlockData& block, Vec2 target, float speed) const;

    /// The swap moves that are still running.
    int miDragMove = 0;

private:
    bool CanAdvanceInQueue(const BlockData& block) const;
    void Fall(BlockData& block, CellData& to);
    bool CheckSideMove(BlockData& block);
    void Drop(BlockData& block, Vec2 target);
    void Land(BlockData& block);
    Routine Co_AccelMove(BlockData& block, Vec2 target);
    Routine Co_Move(BlockData& block, Vec2 target);
};

} // namespace orlivane
