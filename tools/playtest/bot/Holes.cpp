#include "playtest/bot/Holes.h"

#include "screens/GameManager.h"

#include <algorithm>

namespace orlivane {

namespace {

/// At rest, the audit has made sure that such a cell has nothing that could feed it.
bool IsEmpty(const CellData& cell) {
    return !cell.Block() && cell.IsOpen() && cell.IsPossibleBlockInCell();
}

} // namespace

bool IsDeclaredHeld(const MapData&, int) {
    return false;
}

void Holes::Look(const GameManager& game) {
    if (game.miCurFieldMapsIndex != mMap) {
        mMap = game.miCurFieldMapsIndex;
        mEmptyFor.fill(0);
        mCounted.fill(false);
    }
    const MapData& map = *game.Maps()[mMap].data;
    for (const CellData* cell : game.Cells()) {
        int& emptyFor = mEmptyFor[cell->miIdx];
        emptyFor = IsEmpty(*cell) ? emptyFor + 1 : 0;
        mLongest = std::max(mLongest, emptyFor);
        const bool isHole = IsDeclaredHeld(map, cell->miIdx) ? emptyFor > kHeldMoves : emptyFor >= kHoleMoves;
        if (isHole && !std::exchange(mCounted[cell->miIdx], true))
            ++mCount;
    }
}

} // namespace orlivane
