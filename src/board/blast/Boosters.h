#pragma once

#include "board/Concern.h"

namespace orlivane {

class BlockData;
class CellData;

/// The three items that the player can spend in place of a move. Each uses one of its stock.
class Boosters : public Concern {
public:
    using Concern::Concern;

    /// The pick axe.
    void Skill_Pang(int cellIndex, int itemIndex);
    /// The line carpet.
    void Skill_LineBomb(CellData& cell, int itemIndex);
    /// The rainbow.
    void Skill_RainbowBomb(BlockData& block, int itemIndex);
};

} // namespace orlivane
