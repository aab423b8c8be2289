/*
 * Works out how much is left for a goal by scanning the cells or blocks of a map afresh at each
 * call, so those counts need not be kept in step with the board. Gold bars and crayons are the
 * exception: their stored counts are handed back as they are. GetRemainCount picks the map and the
 * test, and the small templates do the counting.
 */
#include "board/goals/GoalCounters.h"

#include "board/Board.h"

#include <algorithm>

namespace orlivane {

namespace {

template <class Test>
int CountCells(const BoardGrid::Map& map, Test test) {
    return static_cast<int>(
        std::ranges::count_if(map.cells, [test](const CellData* cell) { return test(*cell); }));
}

template <class Test>
int CountFronts(const BoardGrid::Map& map, Test test) {
    return CountCells(map, [test](const CellData& cell) { return test(cell.mFType); });
}

// A dying block stays in the list until its delay has run out, so the IsAlive test is what drops
// it from the count at once.
template <class Test>
int CountKinds(const BoardGrid::Map& map, Test test) {
    return static_cast<int>(std::ranges::count_if(map.mBlockDataList, [test](const BlockData* block) {
        return block->IsAlive() && test(block->mType);
    }));
}

template <class Kind>
auto Is(Kind wanted) {
    return [wanted](Kind kind) { return kind == wanted; };
}

bool HasBackSlate(const CellData& cell) {
    return IsBackSlate(cell.mBType);
}

// Conveyors and cells with a fixture in front are left out, so they do not hold the goal open.
bool LacksJewelTile(const CellData& cell) {
    return cell.HasBackTile() && cell.mBType != TileType::JewelTile && !IsConveyor(cell.mBType) &&
           !IsFixture(cell.mFType);
}

// Cells are counted, not paintings: a cell with two entries in its list adds one.
bool HidesPainting(const CellData& cell) {
    return !cell.mListPainting.empty();
}

/// Thicker ice counts only once it has thinned to this.
bool IsThinIce(TileType tile) {
    return InRange(tile, TileType::BlindLv1, TileType::BlindLv2);
}

bool IsAnyPot(BlockType kind) {
    return IsPot(kind) || isColorDisBlock(kind);
}

} // namespace

int GoalCounters::GetRemainCount(MissionType type) const {
    const BoardGrid::Map& map = mBoard->Maps()[mBoard->miCurFieldMapsIndex];
    const BoardGrid::Map& firstMap = mBoard->Maps().front();
    switch (type) {
    case MissionType::bSlate: return CountCells(map, HasBackSlate);
    case MissionType::JewelTile: return CountCells(map, LacksJewelTile);
    case MissionType::Painting: return CountCells(map, HidesPainting);
    case MissionType::Multi01: return CountFronts(map, Is(TileType::Multi01));
    case MissionType::Web: return CountFronts(map, Is(TileType::Web));
    case MissionType::fSlate: return CountFronts(map, IsFrontSlate);
    case MissionType::Torch: return CountFronts(map, Is(TileType::Torch_Off));
    case MissionType::Cave: return CountFronts(map, IsCave);
    case MissionType::Ice: return CountFronts(map, IsThinIce);
    case MissionType::Prison: return CountFronts(map, IsPrison);
    case MissionType::IronBox: return CountFronts(firstMap, IsIronBox);
    case MissionType::ComboLight: return CountFronts(firstMap, Is(TileType::ComboLightParent));
    case MissionType::Compass: return CountKinds(map, Is(BlockType::Compass));
    case MissionType::DisBlock: return CountKinds(map, IsAnyPot);
    case MissionType::Marble: return CountKinds(map, IsMarble);
    case MissionType::Letter: return CountKinds(map, IsLetter);
    case MissionType::GoldBar: return miRemainGoldBarCnt;
    case MissionType::Crayon: return miRemainCrayonCnt;
    // Not zero, which Goals::IsGoalMet would take for a goal that is met.
    default: return -1;
    }
}

// With the first of two maps cleared and seven slates on the second, this gives 7 while
// GetRemainCount, on the first, gives 0.
int GoalCounters::GetRemainSlateCount() const {
    int slates = 0;
    for (const BoardGrid::Map& map : mBoard->Maps())
        slates += CountCells(map, HasBackSlate);
    return slates;
}

int GoalCounters::CountBlocks(BlockType type) const {
    return CountKinds(mBoard->Maps()[mBoard->miCurFieldMapsIndex], Is(type));
}

} // namespace orlivane
