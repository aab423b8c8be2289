#pragma once

#include "board/Concern.h"
#include "engine/scene/Routine.h"

namespace orlivane {

class BlockData;
class CellData;

/// Two colour bombs as one: a long charge, and then a wave that hits every cell, ring by ring.
class DoubleColorBomb : public Concern {
public:
    using Concern::Concern;

    void ColorBombColorBombPang(BlockData& bomb);

private:
    Routine Co_ColorBombColorBombPang(BlockData& bomb);
    Routine DestroyBlocksByColorBombX2(BlockData& bomb, bool jewel);
    void ColorBombX2DeathCheck(CellData& cell, bool jewel);
    void UseUp(BlockData& bomb);
};

} // namespace orlivane
