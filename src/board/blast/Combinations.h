#pragma once

#include "board/Concern.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/SBlockType.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class BlockData;
class CellData;

/// The blasts of two specials swapped together, or of a colour bomb and a plain block.
class Combinations : public Concern {
public:
    using Concern::Concern;

    /// Sets off the combination of the swap that has just ended. The swap is forgotten when this returns.
    void SetSBlockPangData();

private:
    Routine LineLinePang(BlockData& block);
    Routine LineBombPang(BlockData& block);
    Routine BombBombPang(BlockData& block);
    void FindBombBombPangDeathBlcok(BlockType color, const CellData& centre, bool jewel);
    void SweepThree(SBlockType line, const CellData& centre, bool jewel);
    void FireColorBomb(BlockData& first, BlockData& second, SBlockType stype);
};

} // namespace orlivane
