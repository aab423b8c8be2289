#pragma once

#include "board/Concern.h"
#include "engine/scene/Routine.h"

namespace orlivane {

/// The sparkle that sweeps down the first map when the player has been idle for a while.
class IdleTwinkle : public Concern {
public:
    using Concern::Concern;

    /// Runs the idle clock for one step of waiting for a move.
    void ProgressTwinkleBlock();
    void StopTwinkleProgress();

    bool bActivateTwinkle = true;
    float input_wait_time = 0;

private:
    Routine Co_TwinkleBlock();

    Handle<RunningRoutine> co_twinkle;
};

} // namespace orlivane
