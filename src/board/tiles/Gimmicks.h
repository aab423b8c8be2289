#pragma once

#include "board/Concern.h"

namespace orlivane {

/// What changes by itself when a turn ends. Caves and combo lights do so on a stage's first map only.
class Gimmicks : public Concern {
public:
    using Concern::Concern;

    /// Ends a turn that used a move: caves open or close, and lamps and marbles that were left alone go out.
    void GimmickCheck();
    /// Ends a turn that used none: the combo lights can be hit again.
    void ResetComboLight();
};

} // namespace orlivane
