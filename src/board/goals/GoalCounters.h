#pragma once

#include "board/Concern.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/MissionType.h"

namespace orlivane {

/// Counts what is left on the board of the things that goals ask to be rid of.
class GoalCounters : public Concern {
public:
    using Concern::Concern;

    /// For a kind of goal that is met when nothing is left; -1 for any other. Most kinds look at the map in
    /// play; gold bars and crayons at all maps; iron boxes and combo lights at the first.
    int GetRemainCount(MissionType type) const;
    /// On all maps.
    int GetRemainSlateCount() const;
    /// The live blocks of one kind on the map in play, with those that are yet to enter it.
    int CountBlocks(BlockType type) const;
    int GetRemainColorDisBlock(BlockType obstacle) const { return CountBlocks(obstacle); }
    bool isExistArtifactA() const { return CountBlocks(BlockType::Artifact) > 0; }
    bool isExistArtifactB() const { return CountBlocks(BlockType::Artifact_B) > 0; }

    /// Raised as the boxes are built, and lowered by whatever takes a piece out.
    int miRemainGoldBarCnt = 0;
    int miRemainCrayonCnt = 0;
};

} // namespace orlivane
