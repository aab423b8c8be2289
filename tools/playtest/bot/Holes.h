#pragma once

#include "core/Constant.h"

#include <array>

namespace orlivane {

class GameManager;
struct MapData;

/// Whether the map declares that it holds the cell empty on purpose, for a few moves. No map can say so
/// yet, so it is false; once a map can, this reads it from the map's cell data.
bool IsDeclaredHeld(const MapData& map, int cell);

/// Keeps count of the cells that stay empty while the board waits for the player. A cell that can hold a
/// block, but is empty each time the board asks for a move (and so fed by nothing, or the audit would have
/// failed) for kHoleMoves moves in a row, reads to a player as a fault: a hole.
class Holes {
public:
    static constexpr int kHoleMoves = 10;
    /// A cell that its map holds back on purpose may stay empty this long, and becomes a hole after. Its map
    /// promises to free it within a few moves; ten is a quarter to a third of most stages, and as long as any
    /// other cell gets, so that a declaration never hides a cell that a player would take for a fault.
    static constexpr int kHeldMoves = 10;

    /// At a board at rest that awaits a move.
    void Look(const GameManager& game);

    /// Of the cells of all maps, those that have been a hole.
    int Count() const { return mCount; }
    /// The most moves in a row that one cell has stayed empty, hole or not.
    int Longest() const { return mLongest; }

private:
    int mMap = -1;
    /// By cell of the map in play: the moves it has been empty, and whether it has been counted.
    std::array<int, Constant::CELL_COUNT> mEmptyFor{};
    std::array<bool, Constant::CELL_COUNT> mCounted{};
    int mCount = 0;
    int mLongest = 0;
};

} // namespace orlivane
