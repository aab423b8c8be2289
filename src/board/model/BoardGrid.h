#pragma once

#include "board/Concern.h"
#include "board/model/BlockData.h"
#include "board/model/CellData.h"
#include "board/model/Direction.h"
#include "board/model/GridIndex.h"
#include "core/tables/MapData.h"
#include "core/tables/StageData.h"

#include <span>

namespace orlivane {

/// The maps of the stage, with their cells and blocks. Only the map in play is stepped, and a lookup sees no
/// other unless it is given a map's number. Every lookup takes constant time.
class BoardGrid : public Concern {
public:
    using Concern::Concern;

    struct Map {
        const MapData* data = nullptr;
        /// By index; empty until the map is built.
        std::vector<CellData*> cells;
        /// In the order they came into play, with those that are dying or wait in a spawn slot.
        std::vector<BlockData*> mBlockDataList;
    };

    std::span<const Map> Maps() const { return mMaps; }
    std::span<CellData* const> Cells() const;
    /// A death can add a new block, so a loop that destroys blocks must run over a copy.
    const std::vector<BlockData*>& Blocks() const;

    /// Null for an index or position off the grid.
    CellData* GetCellData(int iIndex) const { return GetCellData(miCurFieldMapsIndex, iIndex); }
    CellData* GetCellData(int iNo, int iIndex) const;
    CellData* GetCellAt(int x, int y) const { return GetCellData(GetIdx(x, y)); }
    CellData* GetNeighbor(const CellData& cell, GridStep step) const {
        return GetCellAt(cell.miX + step.dx, cell.miY + step.dy);
    }
    CellData* GetNeighbor(const CellData& cell, Direction side) const {
        return GetNeighbor(cell, StepOf(side));
    }
    BlockData* GetBlockData(int idx) const;

    /// For the blocks at rest; the others keep their state.
    void SetAllBlockState(BlockState state);

    void AddMap(const MapData& data) { mMaps.push_back({&data}); }
    void AddCellData(CellData& cell) { mMaps[cell.miNo].cells.push_back(&cell); }
    /// Brings a block out of the pool onto map `iNo`, at rest and as yet without a kind or a cell.
    BlockData& AddBlockData(int iNo, Vec2 localPosition);
    /// Returns a block to the pool at once: no hit, no effect, no refill.
    void Delete(BlockData& block);

    const StageData* mCurStageData = nullptr;
    /// The first map, whichever is in play: its goals and colours hold for the whole stage.
    const MapData* mCurMapData = nullptr;
    int miCurFieldMapsIndex = 0;

protected:
    /// Parks every block and destroys every cell.
    void ClearMaps();

private:
    std::vector<Map> mMaps;
};

/// The colours that a map allows. A map without any is a FatalError.
std::vector<BlockType> ColorsOf(const MapData& map);

inline CellData* BoardGrid::GetCellData(int iNo, int iIndex) const {
    const bool exists = static_cast<std::size_t>(iNo) < mMaps.size() &&
                        static_cast<std::size_t>(iIndex) < mMaps[iNo].cells.size();
    return exists ? mMaps[iNo].cells[iIndex] : nullptr;
}

} // namespace orlivane
