#pragma once

#include "stages/check/Currents.h"

namespace orlivane {

/// What a player with moves to spare could get at: starts where matches can be made, and breaks its way
/// outward through whatever can be broken. The map must outlive it.
class Reach {
public:
    enum class Means { Matches, MatchesAndBlasts };

    Reach(const MapData& map, Means means);

    /// How many cells can be part of a match before anything is broken.
    int RoomAtStart() const { return mRoomAtStart; }
    /// What the matches to be had before anything is broken can break.
    const CellSet& BrokenAtStart() const { return mBrokenAtStart; }
    /// Whether the front tile or the obstacle block on a cell can be hit.
    bool HitsPiece(int cell) const;
    bool HitsBackTile(int cell) const;

private:
    void FindMatches();
    bool IsBesideMatch(int cell) const;
    bool IsInLineOfBlast(int cell) const;

    const MapData& mMap;
    Currents mCurrents;
    Means mMeans;
    CellSet mShut;
    CellSet mMatchable;
    int mRoomAtStart = 0;
    CellSet mBrokenAtStart;
};

} // namespace orlivane
