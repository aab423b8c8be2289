#pragma once

#include "stages/Stage.h"
#include "stages/check/Currents.h"

namespace orlivane {

/// The cells of a map that, once emptied while every other obstacle stands, get no refill, whether or not the
/// file says that they are held on purpose. The build lets one through only where it does.
CellSet HolesOf(const MapData& map);
/// A 2 x 2 group breaks as one; any other cell is a group of its own.
CellSet GroupOf(const MapData& map, int cell);
/// The top of a chain that gets no refills.
bool IsDry(const MapData& map, int cell);

/// The part of CheckStage that looks at the cells of one map.
class MapCheck {
public:
    MapCheck(const Stage& stage, int index);

    void Run() const;
    CellSet Holes() const { return HolesOf(mMap); }
    CellSet GroupOf(int cell) const { return orlivane::GroupOf(mMap, cell); }

private:
    void CheckChains() const;
    void CheckSlides() const;
    void CheckEmptyStarts() const;
    void CheckRuns() const;
    void CheckPieces() const;
    void CheckLaterMap() const;
    void CheckArtifacts() const;
    void CheckReach() const;
    void CheckHoles() const;
    void CheckLiveGoals() const;

    bool HasGoal(MissionType goal) const;
    CellSet GoalPieces() const;
    CellSet FrontsThat(bool (*test)(TileType)) const;
    bool MayCompleteRun(int cell, Heading along) const;
    bool LacksColour(int cell) const;
    bool LacksDust(int cell) const;
    bool LeadsToArtifactGoal(int cell) const;
    bool IsFedPast(int cell, const CellSet& shut) const;

    /// Throws for the first cell of the map that `test` holds for.
    void Refuse(std::string_view fault, auto test) const;
    [[noreturn]] void Fail(int cell, std::string_view fault) const;

    const Stage& mStage;
    const int mIndex;
    const MapData& mMap;
    const CellSet mShape;
    const CellSet mHeld;
    const Currents mCurrents;
};

} // namespace orlivane
