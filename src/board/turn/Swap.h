#pragma once

#include "board/Concern.h"
#include "board/model/Direction.h"
#include "board/model/SPangType.h"

namespace orlivane {

class BlockData;
class CellData;

/// The player's move: two neighbours trade places, and trade back if nothing comes of it.
class Swap : public Concern {
public:
    using Concern::Concern;

    /// Starts a turn by dragging the block that way. False, with nothing started, if it cannot go there or
    /// the board is not waiting for a move.
    bool BlockData_Swap(BlockData& block, Direction dir);
    /// The neighbour on that side, if the tiles of both cells allow a swap.
    CellData* IsPossibleSwap(const CellData& cell, Direction dir) const;
    /// What the two set off when they are swapped, in either order.
    static SPangType CombinationOf(const BlockData& first, const BlockData& second);

    void SwapBack();
    void ForgetSwap();

    /// What the swap under way will set off.
    SPangType mSPang = SPangType::None;
    /// The cells that the dragged block and its partner are moving to; -1 outside a swap.
    int miMovedIdx1 = -1;
    int miMovedIdx2 = -1;

private:
    void Exchange(CellData& first, CellData& second);
};

} // namespace orlivane
