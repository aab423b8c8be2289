#pragma once

#include "core/Constant.h"
#include "stages/Cells.h"

#include <array>

namespace orlivane {

class GameManager;

/// Keeps count of the cells that stay empty while the board waits for the player. A cell that can hold a
/// block, but is empty each time the board asks for a move (and so fed by nothing, or the audit would have
/// failed) for kHoleMoves moves in a row, reads to a player as a fault: a hole.
///
/// Two kinds of cell are meant to be empty. The top of a chain with no refills empties for good, as its map
/// shows; it is never a hole. A cell that the obstacles of its map hold back is one that the build refuses
/// unless the stage's file declares it held, so such a cell is a declared one; it may stay empty for
/// kHeldMoves moves in a row.
class Holes {
public:
    static constexpr int kHoleMoves = 10;
    /// The file promises that the matches to be had at the start free a held cell, but a player may take
    /// others first. Twelve is a third of a long stage: the bot, which aims at the goals and not at a hold,
    /// frees the dam of stage 19, the one hold in the set, within eleven.
    static constexpr int kHeldMoves = 12;

    /// At a board at rest that awaits a move.
    void Look(const GameManager& game);

    /// Of the cells of all maps, those that have been a hole.
    int Count() const { return mCount; }
    /// The most moves in a row that one cell has stayed empty, hole or not, leaving out the tops of chains
    /// with no refills.
    int Longest() const { return mLongest; }

private:
    int mMap = -1;
    /// Of the map in play.
    CellSet mHeld, mDry;
    /// By cell of the map in play: the moves it has been empty, and whether it has been counted.
    std::array<int, Constant::CELL_COUNT> mEmptyFor{};
    std::array<bool, Constant::CELL_COUNT> mCounted{};
    int mCount = 0;
    int mLongest = 0;
};

} // namespace orlivane
