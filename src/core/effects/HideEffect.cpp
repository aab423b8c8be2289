/*
 * Counts down in Step and switches the object off through the same method that callers may use.
 */
#include "core/effects/HideEffect.h"

#include "engine/data/Data.h"
#include "engine/scene/World.h"

namespace orlivane {

void HideEffect::Load(const Data& settings) {
    settings.Read("time", mf_HideTime);
}

// Switching off triggers OnDisable, which clears the time left, so the countdown has to be set
// after that.
void HideEffect::Show() {
    OffHideAni();
    mfHideTime = mf_HideTime;
    Owner().SetActive(true);
}

void HideEffect::OffHideAni() {
    Owner().SetActive(false);
}

void HideEffect::Step() {
    if (mfHideTime <= 0)
        return;
    mfHideTime -= GetWorld().Time().Delta();
    if (Clock::Reached(0, mfHideTime))
        OffHideAni();
}

} // namespace orlivane
