#pragma once

#include "board/Concern.h"
#include "core/kinds/BlockType.h"
#include "engine/base/Math.h"

namespace orlivane {

class BlockData;
class CellData;

/// Makes the new blocks. Each waits in a spawn slot behind the top of its chain until it can enter.
class Refill : public Concern {
public:
    using Concern::Concern;

    /// To be called by whatever empties a cell, or opens one that kept blocks out. The top of a chain asks
    /// for a new block at once; any other cell leaves that to the next block that falls into it.
    void VacateCell(CellData& cell);
    /// Queues one block for the cell's chain, if that chain has refills.
    void CreateNewBlockData(const CellData& cell);
    /// Puts the refill mark on every open cell without a block.
    void SettingEmptyCell();
    /// Queues a block for each chain whose top is empty with none waiting. The marks alone can leave a chain
    /// short, as when a cover breaks above cells that emptied in the same turn.
    void FeedStarvedChains();

    /// The slots continue the chain backwards from its top, a cell apart.
    Vec2 SlotPosition(const CellData& top, int slot) const;

    /// An artifact goal is open and has no artifact on the board.
    bool bCreateArtifactA = false;
    bool bCreateArtifactB = false;

private:
    void Spawn(CellData& top, int slot);
    const BlockData* TakeLinkedBlock(CellData& top);
    BlockType GetRandomBlockType();
    void CheckCreateArtifact(BlockData& block, const CellData& top);
    bool CheckLineForArtifact(const CellData& top) const;
};

} // namespace orlivane
