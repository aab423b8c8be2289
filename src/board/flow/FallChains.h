#pragma once

#include "board/Concern.h"
#include "board/model/Direction.h"

namespace orlivane {

class BlockData;
class CellData;

/// Where blocks can go: straight along their cell's chain, or else diagonally into a cell that nothing can
/// feed from above. These only look; BlockMotion moves.
class FallChains : public Concern {
public:
    using Concern::Concern;

    /// No new block can reach the cell along its chain, which is shut above it or has no refills.
    bool CheckPrevStoneBlock(const CellData& cell) const;
    /// The way that blocks move through the cell.
    static Direction FlowOf(const CellData& cell);

    /// The last of the free cells that follow the block along its chain; null if the next one is not free.
    CellData* FindFall(const BlockData& block) const;
    /// Where a slide would end; null if the block cannot slide.
    CellData* FindSlide(const BlockData& block) const;
    /// The cell that the block falls into first.
    CellData* NextCellOf(const BlockData& block) const;

private:
    bool CheckPrevBlock(const CellData& cell) const;
    bool CheckEmptyCell(const CellData& cell) const;
    bool IsNextCellEmpty(const CellData& cell) const;
    CellData* SlideAlong(const CellData& from, bool isleft) const;
    int GetSideMoveIndex(const CellData& from, bool isleft) const;
};

} // namespace orlivane
