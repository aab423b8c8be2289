#include "playtest/bot/Holes.h"

#include "screens/GameManager.h"
#include "stages/check/Currents.h"
#include "stages/check/MapCheck.h"

#include <algorithm>

namespace orlivane {

namespace {

/// At rest, the audit has made sure that such a cell has nothing that could feed it.
bool IsEmpty(const CellData& cell) {
    return !cell.Block() && cell.IsOpen() && cell.IsPossibleBlockInCell();
}

bool Spreads(TileType front) {
    return front == TileType::Multi01 || front == TileType::Web;
}

/// Whether refills would get to the cell but for the covers that have spread since the map began: the
/// player's to cut back, and no fault of the layout.
bool IsCutOffBySpreading(const GameManager& game, const MapData& map, int at) {
    CellSet shut, spread;
    for (const CellData* cell : game.Cells()) {
        shut[cell->miIdx] = cell->IsExistFrontTile();
        spread[cell->miIdx] = Spreads(cell->mFType) && map.maFTile[cell->miIdx] != cell->mFType;
    }
    return (shut & spread).any() && Currents(map).Fed(shut & ~spread).test(at);
}

} // namespace

void Holes::Look(const GameManager& game) {
    const MapData& map = *game.Maps()[game.miCurFieldMapsIndex].data;
    if (game.miCurFieldMapsIndex != mMap) {
        mMap = game.miCurFieldMapsIndex;
        mHeld = HolesOf(map);
        mDry = CellsWhere([&](int cell) { return IsDry(map, cell); });
        mEmptyFor.fill(0);
        mCounted.fill(false);
    }
    for (const CellData* cell : game.Cells()) {
        const int at = cell->miIdx;
        if (mDry[at])
            continue;
        int& emptyFor = mEmptyFor[at];
        emptyFor = IsEmpty(*cell) ? emptyFor + 1 : 0;
        mLongest = std::max(mLongest, emptyFor);
        const int allowed = mHeld[at] ? kHeldMoves : kHoleMoves - 1;
        if (emptyFor > allowed && !mCounted[at] && !IsCutOffBySpreading(game, map, at)) {
            mCounted[at] = true;
            ++mCount;
        }
    }
}

} // namespace orlivane
