#pragma once

#include "board/Concern.h"

#include <vector>

namespace orlivane {

class BlockData;

/// Steps the blocks and cells of the map in play, and tells when they have come to rest.
class Settling : public Concern {
public:
    using Concern::Concern;

    /// Every cell that can be filled holds a block at rest, and no blast runs.
    bool CheckBlockStateWait() const;
    /// Something is still blasting, dying, moving or about to move, or a bubble is on its way.
    bool CheckBlockSideWait() const;

protected:
    void StepBlocksAndCells();

private:
    void StepBlock(BlockData& block);
    void StepRestingBlock(BlockData& block);
    void StepDeadBlock(BlockData& block);

    /// A copy of the block list, which changes as the blocks step.
    std::vector<BlockData*> mStepping;
};

} // namespace orlivane
