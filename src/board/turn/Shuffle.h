#pragma once

#include "board/Concern.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace orlivane {

class BlockData;
class CellData;

/// What becomes of a board without a move: it is shuffled, or it is a dead end.
class Shuffle : public Concern {
public:
    using Concern::Concern;

    /// Asks the screen for the shuffle banner, or fails the stage.
    void ResolveNoMoves();
    /// Shakes the loose blocks and deals them to each other's cells. It takes less than a second.
    void ShuffleBlock();
    /// The board has offered a move or made a match.
    void ResetShuffleCount() { mFruitlessShuffles = 0; }

private:
    bool DeadEndColorCheck() const;
    bool DeadEndCellCheck() const;
    void CheckLinkedCell(std::vector<const CellData*>& linked, const CellData* cell) const;
    std::vector<BlockData*> PickShuffleBlock() const;
    Routine Deal(std::vector<BlockData*> blocks);

    int mFruitlessShuffles = 0;
};

} // namespace orlivane
