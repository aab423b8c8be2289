#pragma once

#include "board/Concern.h"
#include "core/kinds/SBlockType.h"

namespace orlivane {

class BlockData;

/// The colour bomb: beams reach every block of one colour, and then those go off.
class ColorBombs : public Concern {
public:
    using Concern::Concern;

    /// Fires a block whose `mType` already holds the blast's colour. The targets become `stype` first, unless
    /// that is None.
    void ColorBombPang(BlockData& bomb, SBlockType stype);
};

} // namespace orlivane
