#pragma once

#include "core/effects/EffectManager.h"

namespace orlivane {

/// Shows an effect at a world position, in the size that its template gives it.
inline void ShowTileEffect(EffectType type, Vec2 position) {
    EffectManager::Instance().AddPangEffect(type, position, 1, 0);
}

} // namespace orlivane
