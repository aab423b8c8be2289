#pragma once

#include "board/Concern.h"
#include "board/model/SkillType.h"
#include "core/kinds/BlockType.h"

namespace orlivane {

class CellData;

/// How a front tile is hit. The default is a match beside it or under it.
struct TileHit {
    /// By a line, a bomb, the pick axe or two colour bombs.
    bool isSBlock = false;
    SkillType skillCheck = SkillType::None;
    /// The colour that hits, which only crayons care about.
    BlockType colorCheck = BlockType::None;
};

/// What one hit does to each kind of tile.
class TileDamage : public Concern {
public:
    using Concern::Concern;

    void FrontDeath(CellData& cell, TileHit hit = {});
    void BackDeath(CellData& cell);
    /// Turns the back tile into a jewel tile.
    void JewelTileProgress(CellData& cell);
};

} // namespace orlivane
