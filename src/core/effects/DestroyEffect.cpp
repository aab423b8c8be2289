/*
 * Hands the countdown to the owner's own CallAfter, so unlike HideEffect it needs no Step, and the
 * object is gone for good.
 */
#include "core/effects/DestroyEffect.h"

#include "engine/data/Data.h"
#include "engine/scene/Object.h"

namespace orlivane {

void DestroyEffect::Load(const Data& settings) {
    settings.Read("time", m_DestroyTime);
}

void DestroyEffect::OnStart() {
    Owner().CallAfter(m_DestroyTime, [this] { Owner().Destroy(); });
}

} // namespace orlivane
