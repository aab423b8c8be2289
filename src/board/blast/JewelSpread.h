#pragma once

#include "board/Concern.h"
#include "board/model/Direction.h"
#include "board/model/SPangType.h"
#include "core/kinds/SBlockType.h"

#include <span>

namespace orlivane {

class BlockData;
class CellData;

/// Whether a blast spreads jewel tiles: it does if it touches one as it fires, on a stage that asks for them.
class JewelSpread : public Concern {
public:
    using Concern::Concern;

    /// The cell may become a jewel tile.
    static bool CheckPossibleBreeding(const CellData& cell);
    /// Makes it one, if `jewel` is set and it may. True if it did.
    bool BreedJewelTile(CellData& cell, bool jewel);

    /// For a line or a bomb.
    bool IsExistJewelTileBlockInSBlockPang(const BlockData& block, SBlockType type) const;
    /// For the rainbow on a special, which looks only at the block's own cell, whatever the goals.
    static bool IsExistJewelTileBlockInSBlockPang(const BlockData& block);
    /// For a combination centred on a cell. One with a colour bomb takes the colour of the block there.
    bool IsExistbJewelTileBlockInSpecialPang(const CellData& centre, SPangType type) const;

private:
    bool IsJewelTile(int x, int y) const;
    bool InColumn(int x) const;
    bool InRow(int y) const;
    bool InArea(const CellData& centre, std::span<const GridStep> area) const;
    bool UnderBlocksLike(const BlockData* sample) const;
};

} // namespace orlivane
