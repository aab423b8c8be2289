#pragma once

#include "core/RingBuffer.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class BlockData;
class PangBlock;

/// The blocks and the pictures of blasts, made once and kept for the whole run.
class BoardPools {
public:
    /// Makes them all, a few each step.
    Routine Co_LoadPreBlockObj();

    /// An idle block. A stage that needs more than the pool holds makes it grow, since a cell left without
    /// its block would never come to rest.
    BlockData& GetBlockDataRingBuffer();

    // An idle picture, or null: a blast without one still makes its hits.

    PangBlock* GetPangBlockDataRingBuffer() { return FindIdle(mPangBlockDataRingBuffer); }
    PangBlock* GetPangBlock2DataRingBuffer() { return FindIdle(mPangBlock2DataRingBuffer); }
    PangBlock* GetPangBombDataRingBuffer() { return FindIdle(mPangBombDataRingBuffer); }
    PangBlock* GetPangBomb2DataRingBuffer() { return FindIdle(mPangBomb2DataRingBuffer); }

    /// The blocks that are out of the pool, on any map.
    int CountBlocksInUse() const;

    bool mbPreLoadBlockComplete = false;

protected:
    void RecallPangBlocks();

private:
    static PangBlock* FindIdle(RingBuffer<PangBlock*>& pool);

    RingBuffer<BlockData*> mBlockDataRingBuffer;
    RingBuffer<PangBlock*> mPangBlockDataRingBuffer;
    RingBuffer<PangBlock*> mPangBlock2DataRingBuffer;
    RingBuffer<PangBlock*> mPangBombDataRingBuffer;
    RingBuffer<PangBlock*> mPangBomb2DataRingBuffer;
};

} // namespace orlivane
