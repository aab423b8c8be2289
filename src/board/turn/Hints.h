#pragma once

#include "board/Concern.h"
#include "board/model/Direction.h"

#include <vector>

namespace orlivane {

class BlockData;
class CellData;
struct HintPattern;

/// Shows an idle player a move, and finds out when there is none.
class Hints : public Concern {
public:
    using Concern::Concern;

    struct Hint {
        /// Swapping these two is a good move.
        BlockData* mover = nullptr;
        CellData* destination = nullptr;
        /// The blocks that the mover joins; none for a combination.
        std::vector<BlockData*> others;

        explicit operator bool() const { return mover != nullptr; }
    };

    /// The best kind of move first.
    Hint FindHint() const;
    /// Stops the wiggle. Unless hints are paused, the wait for the next one starts again.
    void HintClear(bool pause);
    /// For each step of waiting for a move.
    void StepHint();
    /// The side of `from` on which `to` lies; left and right come first.
    static Direction CheckHintBlockMoveDir(const CellData& from, const CellData& to);

    /// A drag has begun, or a booster is selected.
    bool mbHintPause = false;

private:
    bool SearchHintBlock();
    Hint FitPattern(BlockData& mover, const HintPattern& pattern, bool sparesColorBomb) const;
    Hint FindPair(BlockData& mover) const;
    const BlockData* IsExistBlockInAllSides(const CellData& cell, bool bSBlock) const;
    void Wiggle(BlockData& block, const CellData& towards);

    float mfElapseTime_ShowHint = 0;
    /// The search has run for this rest of the board.
    bool mbShowHintCheck = false;
    std::vector<BlockData*> mHinted;
};

} // namespace orlivane
