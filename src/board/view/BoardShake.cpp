/*
 * Moves the board's centre object to random points around its starting place while a timer runs
 * down, then puts it back.
 */
#include "board/view/BoardShake.h"

#include "board/Board.h"
#include "engine/scene/World.h"

namespace orlivane {

void BoardShake::StartShake(float duration, float amount) {
    // A second start would take the displaced position for the original, and the board would come
    // to rest out of place.
    if (std::exchange(IsShake, true))
        return;
    shakeDuration = duration;
    shakeAmount = amount;
    originalPos = mBoard->Props().mCenterObj->WorldPosition();
}

void BoardShake::CheckShake() {
    if (!IsShake)
        return;
    if (shakeDuration <= 0)
        return StopShake();
    // A pause would otherwise keep the board trembling.
    if (mBoard->FrameTime() == 0)
        return;
    Object& centre = *mBoard->Props().mCenterObj;
    centre.SetWorldPosition(originalPos + centre.GetWorld().CosmeticDice().InsideUnitCircle() * shakeAmount);
    shakeDuration -= mBoard->FrameTime();
}

void BoardShake::StopShake() {
    if (std::exchange(IsShake, false))
        mBoard->Props().mCenterObj->SetWorldPosition(originalPos);
}

} // namespace orlivane
