#pragma once

#include "board/Concern.h"

namespace orlivane {

/// The blasts of two specials swapped together, or of a colour bomb and a plain block.
class Combinations : public Concern {
public:
    using Concern::Concern;

    /// Sets off the combination of the swap that has just ended. The swap is forgotten when this returns.
    void SetSBlockPangData();
};

} // namespace orlivane
