/*
 * Adds up the moves of a drag until they pass 40 units on an axis, then hands the block to the
 * board for a swap and lets go of it.
 */
#include "screens/field/Swipe.h"

#include "board/Board.h"

#include <cmath>

namespace orlivane {

namespace {

constexpr float kReach = 40;

/// Sideways wins, even where the drag has gone further up or down.
Direction DirectionOf(Vec2 drag, Direction otherwise) {
    if (std::abs(drag.x) > kReach)
        return drag.x > 0 ? Direction::Right : Direction::Left;
    if (std::abs(drag.y) > kReach)
        return drag.y > 0 ? Direction::Up : Direction::Down;
    // Neither axis is past 40, as when a drag turns back, so the earlier direction stands.
    return otherwise;
}

} // namespace

void Swipe::Begin(BlockData& block) {
    mBlock = &block;
    mDragDelta = Vec2{0};
    mDragDir = Direction::None;
}

void Swipe::Move(Vec2 delta) {
    if (!IsHeld())
        return;
    mDragDelta += delta;
    mDragDir = DirectionOf(mDragDelta, mDragDir);
    Board& board = Board::Instance();
    // While the board isn't waiting for input the block stays held, and a later move can still
    // swap it. The exchange lets go before the call, so a drag swaps once.
    if (mDragDir != Direction::None && board.mGameState == GameState::InputWait)
        board.BlockData_Swap(*std::exchange(mBlock, nullptr), mDragDir);
}

} // namespace orlivane
