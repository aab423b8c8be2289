#pragma once

#include "board/Concern.h"
#include "board/tiles/TileDamage.h"

namespace orlivane {

enum class EffectType;

/// The boxes of two by two cells: gold bars, crayons and combo lights. A hit on any of the four counts on the
/// top left one, the parent, and the last hit opens them all. An index without a cell does nothing.
class BigTiles : public Concern {
public:
    using Concern::Concern;

    void CheckGoldBarHp(int parentIndex);
    /// A blast takes any crayon, and a match only one of its colour.
    void CheckCrayonHP(int parentIndex, TileHit hit);
    /// Matches and blasts light one lamp a move between them, and each sweep of the carpet lights one.
    void CheckComboLightHP(int parentIndex, SkillType skill);

private:
    void CountPiece(CellData& parent, int pieces, int& remaining, EffectType burst);
    void SettingComboLightByHitCount(CellData& parent);
    void DestroyGroup(const CellData& parent);
};

} // namespace orlivane
