/*
 * Turns the map data of a stage into cells and blocks, for all its maps in one go, and later draws
 * the border of the map in play. For each map the cells and their blocks come first, then the
 * links between cells are checked for circles, reversed and climbed to the top of each chain. That
 * order matters: a link can point to a cell that is created later, and the climb would never end
 * in a circle. Tiles that span several cells are spread out last, on the first map.
 */
#include "board/setup/BoardBuilder.h"

#include "board/Board.h"
#include "engine/base/FatalError.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr const char* kCellTemplate = "Prefabs/UI/Cell";

/// The columns and rows that a painting covers.
GridStep SizeOf(TileType painting) {
    // The sizes stand in the order of TileType from Painting_1x2 on, so Painting_1x2 reads entry
    // 0, one column by two rows. Any tile outside the paintings would index past the table.
    constexpr GridStep kSizes[] = {{1, 2}, {2, 1}, {2, 2}, {3, 3}};
    return kSizes[static_cast<int>(painting) - static_cast<int>(TileType::Painting_1x2)];
}

} // namespace

void BoardBuilder::CreateCellBlockData() {
    for (int iNo = 0; iNo < std::ssize(mBoard->Maps()); ++iNo) {
        for (int iIndex = 0; iIndex < Constant::CELL_COUNT; ++iIndex)
            CreateCell(iNo, iIndex);
        RequireChainsToEnd(iNo);
        SetAllCellPrevIndex(iNo);
        SetAllCellStartIndex(iNo);
    }
    SetUpFirstMap();
}

void BoardBuilder::CreateCell(int iNo, int iIndex) {
    const BoardProps& props = mBoard->Props();
    const MapData& map = *mBoard->Maps()[iNo].data;
    Object& object = props.mCellListObj->GetWorld().Instantiate(kCellTemplate, props.mCellListObj);
    CellData& cell = object.Add<CellData>();
    cell.SetData(iNo, iIndex, map);

    // Way points count from 1, the list of corners from 0. Row 2 lies two cell heights below the
    // corner, hence the minus sign on y.
    const Vec2 corner = props.mStartPoint.at(mBoard->mCurStageData->miWayPoint[iNo] - 1)->LocalPosition();
    object.SetLocalPosition(corner +
                            Vec2(cell.miX * Constant::CELL_WIDTH, -cell.miY * Constant::CELL_HEIGHT));
    mBoard->AddCellData(cell);
    mBoard->Screen().BindCell(object);

    IsConveyerStage |= IsConveyor(cell.mBType);
    mBoard->miRemainGoldBarCnt += cell.miGoldBarCount;
    mBoard->miRemainCrayonCnt += static_cast<int>(cell.mListCrayonChild.size());
    if (cell.IsPossibleBlockInCell())
        CreateBlock(cell, map);
}

void BoardBuilder::CreateBlock(CellData& cell, const MapData& map) {
    const BlockType code = map.maBlock[cell.miIdx];
    cell.isEmptyCell = code == BlockType::Empty;
    if (cell.isEmptyCell)
        return;
    BlockData& block = mBoard->AddBlockData(cell.miNo, cell.LocalPosition());
    block.SetSkillType(code == BlockType::Random ? GetRandomType_First(cell, map) : code);
    block.PlaceIn(cell);
    block.UpdateData();
}

/// Avoids making three in a row with the blocks to the left and above, which are placed already, and with the
/// preset ones to the right and below.
BlockType BoardBuilder::GetRandomType_First(const CellData& cell, const MapData& map) {
    // Random stands for a neighbour that is off the grid or has no block. Red on both cells to the
    // left rules red out, and so does red on the left with a preset red on the right.
    const auto placed = [&](int dx, int dy) {
        const CellData* other = mBoard->GetCellData(cell.miNo, GetIdx(cell.miX + dx, cell.miY + dy));
        return other && other->Block() ? other->Block()->mType : BlockType::Random;
    };
    const auto preset = [&](int index) {
        return index == kOffBoard ? BlockType::Random : GetNormalBlockType(map.maBlock[index]);
    };
    const int right = GetIdx(cell.miX + 1, cell.miY);
    const int below = GetIdx(cell.miX, cell.miY + 1);
    // The index is tested first, since kOffBoard would reach far outside the map's arrays. A
    // prison pins its block but, unlike ice, does not hide it from matches, so the preset under it
    // still counts.
    const bool rightMatches = right != kOffBoard && map.maBTile[right] != TileType::None &&
                              (map.maFTile[right] == TileType::None || IsPrison(map.maFTile[right]));

    const std::vector<BlockType> enabled = ColorsOf(map);
    std::vector<BlockType> allowed = enabled;
    std::erase_if(allowed, [&](BlockType color) {
        const bool inRow =
            placed(-1, 0) == color && (placed(-2, 0) == color || (rightMatches && preset(right) == color));
        const bool inColumn = placed(0, -1) == color && (placed(0, -2) == color || preset(below) == color);
        return inRow || inColumn;
    });
    // When each enabled colour would make three in a row, one of them is taken anyway, so that the
    // cell still gets a block.
    return mBoard->PickOne(allowed.empty() ? enabled : allowed);
}

void BoardBuilder::RequireChainsToEnd(int iNo) const {
    const BoardGrid::Map& map = mBoard->Maps()[iNo];
    // A chain without a circle visits a cell once at most, so it has no more than CELL_COUNT
    // steps. One step more proves that a cell came round again.
    for (const CellData* cell : map.cells)
        for (int length = 0; cell; cell = mBoard->GetCellData(iNo, cell->miNextIdx))
            if (++length > Constant::CELL_COUNT)
                throw FatalError("the blocks of map \"{}\" fall in a circle", map.data->mName);
}

/// Of two cells that feed one, the first is its predecessor.
void BoardBuilder::SetAllCellPrevIndex(int iNo) {
    for (const CellData* cell : mBoard->Maps()[iNo].cells) {
        CellData* next = mBoard->GetCellData(iNo, cell->miNextIdx);
        // Linking just the cells still at kChainTop keeps the first feeder found and leaves a
        // kNoCreate mark alone, which GetCellStartIndex needs later.
        if (next && next->miPrevIdx == CellData::kChainTop && !next->mbMapLink)
            next->miPrevIdx = cell->miIdx;
    }
}

void BoardBuilder::SetAllCellStartIndex(int iNo) {
    for (CellData* cell : mBoard->Maps()[iNo].cells)
        cell->miStartIdx = GetCellStartIndex(*cell);
}

int BoardBuilder::GetCellStartIndex(const CellData& cell) const {
    const CellData* first = &cell;
    // Both marks must stay negative, since that is what ends the climb. If cell 5 feeds 14 and 14
    // feeds 23, all three get 5, or kNoCreate if cell 5 bears that mark.
    while (first->miPrevIdx >= 0)
        first = mBoard->GetCellData(cell.miNo, first->miPrevIdx);
    return first->miPrevIdx == CellData::kNoCreate ? CellData::kNoCreate : first->miIdx;
}

/// Only the first map has artifact goals, paintings and combo lights.
void BoardBuilder::SetUpFirstMap() {
    const bool collectsArtifacts =
        mBoard->HasGoal(MissionType::Artifact) || mBoard->HasGoal(MissionType::Artifact_B);
    for (CellData* cell : mBoard->Cells()) {
        if (collectsArtifacts && cell->mBType == TileType::Goal) {
            cell->mbArtifactEnd = true;
            cell->mBType = TileType::Normal;
        }
        if (isPaintingTile(cell->mFType))
            SettingPaintingChild(*cell);
        else if (cell->mFType == TileType::ComboLightParent)
            Set2x2CellChild(*cell);
        cell->UpdateData();
    }
}

/// A painting that would overhang the grid is left out.
void BoardBuilder::SettingPaintingChild(CellData& parent) {
    // The front tile is cleared before the size is tested, so a painting that is left out leaves
    // no tile behind. With the far corner on the grid the rest is too: a 3x3 looks two cells right
    // and two down.
    const TileType painting = std::exchange(parent.mFType, TileType::None);
    const GridStep size = SizeOf(painting);
    if (!mBoard->GetNeighbor(parent, GridStep{size.dx - 1, size.dy - 1}))
        return;
    parent.mPaintingType = painting;
    for (int dx = 0; dx < size.dx; ++dx) {
        for (int dy = 0; dy < size.dy; ++dy) {
            CellData& cell = *mBoard->GetNeighbor(parent, GridStep{dx, dy});
            cell.miPaintParentIndex = parent.miIdx;
            if (&cell != &parent)
                parent.mListPainting.push_back(cell.miIdx);
        }
    }
}

void BoardBuilder::Set2x2CellChild(CellData& parent) {
    parent.mIBigCellParentIndex = parent.miIdx;
    for (GridStep step : {GridStep{1, 0}, GridStep{0, 1}, GridStep{1, 1}}) {
        CellData* child = mBoard->GetNeighbor(parent, step);
        if (!child)
            continue;
        child->mFType = TileType::ComboLightChild;
        child->mIBigCellParentIndex = parent.miIdx;
        // Blocks are in place by now, and a combo light takes up its cells, so a block already
        // made for a child has to go.
        if (child->Block())
            mBoard->Delete(*child->Block());
    }
}

void BoardBuilder::SettingCellOutLine() {
    for (CellData* cell : mBoard->Cells())
        if (cell->HasBackTile())
            SettingOutLine(*cell);
}

void BoardBuilder::SettingOutLine(CellData& cell) {
    CellView& view = cell.View();
    // A side gets its marker when the extension there opens from this cell: on the right
    // MapExtend_Right counts, MapExtend_Up does not. An extension cell itself shows neither
    // markers nor an outline.
    for (Direction side : kSides) {
        const CellData* neighbor = mBoard->GetNeighbor(cell, side);
        view.ShowExtendMarker(side,
                              !cell.IsExtendCell() && neighbor && neighbor->mFType == ExtensionTowards(side));
    }
    if (cell.IsExtendCell())
        return view.OutLine().InActiveAllOutLine();
    view.OutLine().Show([&](GridStep step) {
        const CellData* neighbor = mBoard->GetNeighbor(cell, step);
        return neighbor && neighbor->HasBackTile() && !neighbor->IsExtendCell();
    });
}

} // namespace orlivane
