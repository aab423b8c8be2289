#pragma once

#include "board/Concern.h"
#include "engine/base/Math.h"

namespace orlivane {

/// The jolt that a heavy blast gives the whole board.
class BoardShake : public Concern {
public:
    using Concern::Concern;

    /// Puts the board back where it stood.
    void StopShake();

protected:
    /// `amount` is in world units. Does nothing while a shake runs.
    void StartShake(float duration, float amount);
    void CheckShake();

private:
    bool IsShake = false;
    float shakeDuration = 0;
    float shakeAmount = 0;
    Vec2 originalPos{0};
};

} // namespace orlivane
