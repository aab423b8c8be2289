#pragma once

#include "board/Concern.h"
#include "board/model/Direction.h"
#include "engine/scene/Routine.h"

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

private:
    Routine SkillLineLinePang(const CellData& cell);
    Routine SweepCarpet(Object& carpet, const CellData& first, Direction way, bool jewel);
    Routine FindSkillLineBombDeathBlock(const CellData& first, Direction way, bool jewel);
    void Spend(int itemIndex);
};

} // namespace orlivane
