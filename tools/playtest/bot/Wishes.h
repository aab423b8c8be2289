#pragma once

#include "core/kinds/SBlockType.h"
#include "core/tables/MapData.h"

namespace orlivane {

class Board;
class CellData;

/// What a hit on each thing on a board at rest is worth to a player who wants to meet the goals. A plain gem
/// is worth about 1, and a piece of a goal 10 or more: the fewer are left, the more.
class Wishes {
public:
    explicit Wishes(const Board& board);

    /// 0 unless there is an open goal of that kind.
    float Urge(MissionType goal) const;

    float OfFront(int cell) const { return mFront[cell]; }
    float OfBack(int cell) const { return mBack[cell]; }
    float OfBlock(BlockType type, SBlockType special) const;
    /// Of having one on the board.
    float OfSpecial(SBlockType special) const;
    /// Of any change in the cell, for the chance that it brings a move where one is needed.
    float OfStirring(int cell) const { return mStirring[cell]; }
    /// Of an artifact going from one cell to another; negative if that leads away from the goal spots.
    float OfCarrying(BlockType artifact, int from, int to) const;

private:
    float UrgeOf(int slot) const;
    float UrgeToCollect(BlockType wanted) const;
    float UrgeForBack(const CellData& cell) const;
    float UrgeForBlock(BlockType type) const;
    float WeighFront(const CellData& cell) const;
    float Awkwardness(const CellData& cell) const;
    void StirAround(const CellData& cell, float urge);
    void MeasureWaysOut();
    void ClearWayFor(const CellData& artifact);

    const Board& mBoard;
    std::array<float, MapData::kGoalSlots> mUrges{};
    MapData::Layer<float> mFront{};
    MapData::Layer<float> mBack{};
    MapData::Layer<float> mStirring{};
    /// How far an artifact is from a goal spot, in cells of falling.
    MapData::Layer<int> mWayOut{};
};

} // namespace orlivane
