/*
 * Tells whether a blast touches a jewel tile, and turns single cells into jewel tiles. A blast
 * asks once as it fires, keeps the answer as its `jewel` flag, and passes that to BreedJewelTile
 * for the cells it hits. The searches only read the board; BreedJewelTile is what changes its
 * progress.
 */
#include "board/blast/JewelSpread.h"

#include "board/Board.h"

#include <algorithm>

namespace orlivane {

bool JewelSpread::CheckPossibleBreeding(const CellData& cell) {
    // A cell that is already a jewel tile is not Normal, so it fails here and cannot count towards
    // the progress twice.
    return cell.mBType == TileType::Normal && !IsFixture(cell.mFType) && !cell.IsExtendCell();
}

bool JewelSpread::BreedJewelTile(CellData& cell, bool jewel) {
    if (!jewel || !CheckPossibleBreeding(cell))
        return false;
    mBoard->JewelTileProgress(cell);
    return true;
}

bool JewelSpread::IsExistJewelTileBlockInSBlockPang(const BlockData& block, SBlockType type) const {
    if (!mBoard->HasGoal(MissionType::JewelTile))
        return false;
    const CellData& cell = *block.Cell();
    switch (type) {
    case SBlockType::VLine: return InColumn(cell.miX);
    case SBlockType::HLine: return InRow(cell.miY);
    case SBlockType::Bomb: return IsJewelTile(cell.miX, cell.miY) || InArea(cell, kBombArea);
    default: return false;
    }
}

bool JewelSpread::IsExistJewelTileBlockInSBlockPang(const BlockData& block) {
    return block.Cell()->mBType == TileType::JewelTile;
}

bool JewelSpread::IsExistbJewelTileBlockInSpecialPang(const CellData& centre, SPangType type) const {
    if (!mBoard->HasGoal(MissionType::JewelTile))
        return false;
    // One shift moves both the column and the row. For a line and a bomb at (4, 4) this looks at
    // columns and rows 3, 4 and 5, the ones that SweepThree hits.
    const auto inCross = [&](int shift) { return InColumn(centre.miX + shift) || InRow(centre.miY + shift); };
    switch (type) {
    case SPangType::None: return false;
    case SPangType::LineX2: return inCross(0);
    case SPangType::LineBomb: return inCross(-1) || inCross(0) || inCross(1);
    case SPangType::BombX2: return InArea(centre, kDoubleBombArea);
    case SPangType::ColorBombX2: return UnderBlocksLike(nullptr);
    // The pairs of a colour bomb with another block end up here. If the centre holds no block, the
    // sample is null and any live block will do.
    default: return UnderBlocksLike(centre.Block());
    }
}

bool JewelSpread::IsJewelTile(int x, int y) const {
    const CellData* cell = mBoard->GetCellAt(x, y);
    // Off the board there is no cell and the answer is false, so an area may hang over the edge.
    return cell && cell->mBType == TileType::JewelTile;
}

bool JewelSpread::InColumn(int x) const {
    return std::ranges::any_of(mBoard->Cells(), [x](const CellData* cell) {
        // An x outside the board matches no cell, so a shifted column needs no range check.
        return cell->miX == x && cell->mBType == TileType::JewelTile;
    });
}

bool JewelSpread::InRow(int y) const {
    return std::ranges::any_of(mBoard->Cells(), [y](const CellData* cell) {
        return cell->miY == y && cell->mBType == TileType::JewelTile;
    });
}

bool JewelSpread::InArea(const CellData& centre, std::span<const GridStep> area) const {
    return std::ranges::any_of(
        area, [&](GridStep step) { return IsJewelTile(centre.miX + step.dx, centre.miY + step.dy); });
}

/// Under a live block of the sample's kind; without a sample, of any kind.
bool JewelSpread::UnderBlocksLike(const BlockData* sample) const {
    return std::ranges::any_of(mBoard->Cells(), [sample](const CellData* cell) {
        const BlockData* block = cell->Block();
        // A jewel tile that lies bare or under a dead block does not count, since a colour bomb
        // reaches cells through their live blocks.
        return cell->mBType == TileType::JewelTile && block && block->IsAlive() &&
               (!sample || block->mType == sample->mType);
    });
}

} // namespace orlivane
