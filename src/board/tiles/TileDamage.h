#pragma once

#include "board/Concern.h"
#include "board/model/SkillType.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/TileType.h"

namespace orlivane {

class CellData;

/// How a front tile is hit. The default is a match beside it or under it.
struct TileHit {
    /// By a line, a bomb, the pick axe or two colour bombs.
    bool isSBlock = false;
    SkillType skillCheck = SkillType::None;
    /// The colour that hits, which only crayons care about.
    BlockType colorCheck = BlockType::None;

    bool IsSkill() const { return skillCheck != SkillType::None; }
};

/// What one hit does to each kind of tile. A cell that is in its death wait takes none.
class TileDamage : public Concern {
public:
    using Concern::Concern;

    void FrontDeath(CellData& cell, TileHit hit = {});
    /// Does nothing under a blocking front tile.
    void BackDeath(CellData& cell);
    /// Turns the back tile into a jewel tile.
    void JewelTileProgress(CellData& cell);
    /// Takes away a front tile that kept blocks out, and lets them in after the death wait.
    void OpenCell(CellData& cell);

private:
    void WearFront(CellData& cell);
    void ClearAway(CellData& cell, TileType removed);
    void OpenBag(CellData& cell);
    void CollectSlate(const CellData& cell);
    void CheckPaintCoveredByJewelDust(const CellData& cell);
};

} // namespace orlivane
