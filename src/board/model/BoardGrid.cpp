/*
 * Holds the cells and blocks of each map and answers lookups on the one in play. AddBlockData
 * takes a block from the pool and lists it under its map; Delete and ClearMaps take it off that
 * list and park it again. The number in miNo ties a block to its list, so it must stay right while
 * the block is out.
 */
#include "board/model/BoardGrid.h"

#include "board/Board.h"
#include "core/GameCore.h"
#include "engine/base/FatalError.h"
#include "engine/scene/Object.h"

namespace orlivane {

namespace {

Object& BlockPool() {
    return *GameCore::Instance().mPoolBlockList;
}

} // namespace

std::vector<BlockType> ColorsOf(const MapData& map) {
    std::vector<BlockType> colors;
    for (BlockType color : kBlockColors)
        if (map.miPossibleBlock[ColorIndexOf(color)])
            colors.push_back(color);
    if (colors.empty())
        throw FatalError("map \"{}\" allows no colour", map.mName);
    return colors;
}

std::span<CellData* const> BoardGrid::Cells() const {
    return mMaps.empty() ? std::span<CellData* const>() : mMaps[miCurFieldMapsIndex].cells;
}

const std::vector<BlockData*>& BoardGrid::Blocks() const {
    // The caller gets a reference, so the empty list has to outlive the call.
    static const std::vector<BlockData*> kNone;
    return mMaps.empty() ? kNone : mMaps[miCurFieldMapsIndex].mBlockDataList;
}

BlockData* BoardGrid::GetBlockData(int idx) const {
    const CellData* cell = GetCellData(idx);
    return cell ? cell->Block() : nullptr;
}

void BoardGrid::SetAllBlockState(BlockState state) {
    for (BlockData* block : Blocks())
        if (block->IsResting())
            block->mState = state;
}

BlockData& BoardGrid::AddBlockData(int iNo, Vec2 localPosition) {
    BlockData& block = mBoard->GetBlockDataRingBuffer();
    block.miNo = iNo;
    block.mState = BlockState::Wait;
    mMaps[iNo].mBlockDataList.push_back(&block);

    Object& object = block.Owner();
    object.SetParent(*mBoard->Props().mBlockListObj);
    object.SetLocalPosition(localPosition);
    object.SetActive(true);
    mBoard->Screen().BindBlock(object);
    return block;
}

void BoardGrid::Delete(BlockData& block) {
    // This has to come before Park, which resets miNo to 0 and would send the search to the wrong
    // map.
    std::erase(mMaps[block.miNo].mBlockDataList, &block);
    block.Park(BlockPool());
}

void BoardGrid::ClearMaps() {
    for (Map& map : mMaps) {
        // Blocks go before cells, because Park still writes to the cell that a block is leaving.
        for (BlockData* block : std::exchange(map.mBlockDataList, {}))
            block->Park(BlockPool());
        for (CellData* cell : std::exchange(map.cells, {}))
            cell->Owner().Destroy();
    }
}

} // namespace orlivane
