#pragma once

#include "board/Concern.h"
#include "board/model/Direction.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/MissionType.h"

namespace orlivane {

class BlockData;
class CellData;

/// How a block is hit.
struct BlockHit {
    /// The break is seen and heard, and scores.
    bool bEffect = false;
    /// A destroyed colour hits the tiles and obstacles beside it.
    bool bSplash = false;
};

inline constexpr BlockHit kMatchHit{.bEffect = true, .bSplash = true};
inline constexpr BlockHit kBlastHit{.bEffect = true};
inline constexpr BlockHit kMergeHit{.bSplash = true};
inline constexpr BlockHit kQuietHit{};

/// The scale at which the effect of a breaking block or tile is shown.
inline constexpr float kBreakEffectScale = 0.1f;

/// What a hit means to a block. Every match, blast and booster comes through Death.
class Destruction : public Concern {
public:
    using Concern::Concern;

    /// One hit. An obstacle may only lose a level, and a front tile takes the hit in its block's place. A
    /// destroyed special goes off. Harmless on a block that is dead already or not on a cell.
    void Death(BlockData& block, BlockHit hit);
    /// Hits the tiles and obstacles on the four sides of a block.
    void SplashCheck(const BlockData& block);
    static void PlaySoundEffect(const BlockData& block);

private:
    bool ApplyKindRule(BlockData& block, BlockHit hit);
    void Collect(const BlockData& block, MissionType goal);
    void Kill(BlockData& block);
    void ShowBreak(const BlockData& block);
    void PangNearSplashTileBlock(BlockType color, CellData& neighbor, Direction side);
    BlockType GetRandomBlockTypeInMap();
};

} // namespace orlivane
