/*
 * Finds what matches can break by growing outward: it marks the cells that can be matched, opens
 * the obstacles these can hit, and repeats until nothing more breaks. The constructor does all of
 * this, and the hit tests then read the sets that its last round left.
 */
#include "stages/check/Reach.h"

#include "board/model/TileGroups.h"

#include <algorithm>

namespace orlivane {

namespace {

/// The way that the board grows into a hidden cell.
Heading GrowthInto(TileType extension) {
    // Indexed by the distance from MapExtend_Up, so the order has to follow the enumerators.
    constexpr Heading kGrowth[]{kUp, kDown, kLeft, kRight};
    return kGrowth[static_cast<int>(extension) - static_cast<int>(TileType::MapExtend_Up)];
}

} // namespace

Reach::Reach(const MapData& map, Means means)
    : mMap(map),
      mCurrents(map),
      mMeans(means),
      mShut(CellsWhere([&](int cell) { return IsBlockingFront(map.maFTile[cell]); })) {
    FindMatches();
    // Counted before the loop, since mMatchable only ever gains cells and would later include
    // those opened by breaking.
    mRoomAtStart = static_cast<int>(mMatchable.count());
    const auto breaks = [this](int cell) {
        return mShut[cell] && !IsFixture(mMap.maFTile[cell]) && HitsPiece(cell);
    };
    mBrokenAtStart = CellsWhere(breaks);
    // Each round takes at least one cell out of mShut and none is put back, so the loop ends.
    for (CellSet broken = mBrokenAtStart; broken.any(); broken = CellsWhere(breaks)) {
        mShut &= ~broken;
        FindMatches();
    }
}

/// A match takes three gems in a row, and a fourth beside them to swap in. A caged gem counts among the
/// three.
void Reach::FindMatches() {
    const CellSet loose = mCurrents.Fed(mShut);
    const CellSet gems =
        loose | (mShut & CellsWhere([this](int cell) { return IsPrison(mMap.maFTile[cell]); }));
    for (const int middle : kCells)
        for (const Heading along : {kRight, kDown}) {
            const std::array run{Beside(middle, -along), middle, Beside(middle, along)};
            // The fourth gem may also lie in line: for a run in columns 2 to 4, a loose one in
            // column 5 can swap with column 4.
            const auto takesSwap = [&](int cell) {
                return loose[cell] && std::ranges::any_of(kHeadings, [&](Heading side) {
                           return Has(loose, Beside(cell, side)) &&
                                  !std::ranges::count(run, Beside(cell, side));
                       });
            };
            if (std::ranges::all_of(run, [&](int cell) { return Has(gems, cell); }) &&
                std::ranges::any_of(run, takesSwap))
                for (const int cell : run)
                    mMatchable[cell] = true;
        }
}

bool Reach::HitsPiece(int cell) const {
    const TileType front = mMap.maFTile[cell];
    // An extension answers only to a match on the cell it grows from, which for MapExtend_Up is
    // the one below.
    if (IsMapExtension(front))
        return Has(mMatchable, Beside(cell, -GrowthInto(front)));
    if (front == TileType::Web)
        return IsBesideMatch(cell);
    return (IsPrison(front) ? mMatchable[cell] : IsBesideMatch(cell)) || IsInLineOfBlast(cell);
}

bool Reach::HitsBackTile(int cell) const {
    return !mShut[cell] && (mMatchable[cell] || IsInLineOfBlast(cell));
}

bool Reach::IsBesideMatch(int cell) const {
    return std::ranges::any_of(kHeadings, [&](Heading side) { return Has(mMatchable, Beside(cell, side)); });
}

bool Reach::IsInLineOfBlast(int cell) const {
    return mMeans == Means::MatchesAndBlasts && std::ranges::any_of(kCells, [&](int from) {
               return mMatchable[from] && (RowOf(from) == RowOf(cell) || ColumnOf(from) == ColumnOf(cell));
           });
}

} // namespace orlivane
