#pragma once

#include "board/Concern.h"
#include "board/match/MatchFinder.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class BlockData;
class CellData;

/// Acts on the runs of the board: their blocks are destroyed, or merge into a new special.
class Matching : public Concern {
public:
    using Concern::Concern;

    /// One pass over the map in play.
    void CheckMatch();
    /// The map in play as a MatchFinder sees it.
    MatchFinder::Kinds MatchableKinds() const;
    /// Completes a special's birth once its run has flown into it.
    void WaitChangeBlockSType(BlockData& block);

    /// The passes so far.
    int miCheckMatchCount = 0;
    /// The blocks that are flying into a special or dying there. Nothing falls meanwhile.
    int mTombBlockCnt = 0;

private:
    void Resolve(BlockData& block, const MatchFinder& found);
    void SpreadJewelTiles(const MatchList& run);
    void ChangeBlockSType(BlockData& block, SBlockType special);
    void GoTomb(BlockData& member, BlockData& spot);
    Routine Co_TombMove(BlockData& member, Vec2 target);
    void DestroyMatched(BlockData& block);
    void BreakPrison(CellData& cell);
    void Celebrate(BlockData& newborn);
};

} // namespace orlivane
