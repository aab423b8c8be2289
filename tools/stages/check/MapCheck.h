#pragma once

#include "stages/Stage.h"
#include "stages/check/Currents.h"

namespace orlivane {

/// The part of CheckStage that looks at the cells of one map.
class MapCheck {
public:
    MapCheck(const Stage& stage, int index);

    void Run() const;
    /// The cells that, once emptied while every other obstacle stands, get no refill, whether or not the file
    /// says that they are held on purpose.
    CellSet Holes() const;
    /// A 2 x 2 group breaks as one; any other cell is a group of its own.
    CellSet GroupOf(int cell) const;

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
    bool IsDry(int cell) const;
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
