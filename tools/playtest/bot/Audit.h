#pragma once

namespace orlivane {

class GameManager;

/// Looks over a stage that awaits a move and has no icon in flight. It is a FatalError if two blocks share a
/// cell, a block is out of place or lost to the pool, a cell that can be filled is empty, or the goal list
/// disagrees with the board.
void AuditBoardAtRest(const GameManager& game);

} // namespace orlivane
