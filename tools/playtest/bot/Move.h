#pragma once

#include "board/model/Direction.h"

#include <vector>

namespace orlivane {

class Board;

/// A drag of the block in one cell of the map in play to the cell beside it.
struct Move {
    int from;
    int to;
    Direction way;
};

/// Every drag that makes a match or sets off a combination on a board at rest. A combination is there both
/// ways round, since it goes off where the drag ends.
std::vector<Move> LegalMoves(const Board& board);

} // namespace orlivane
