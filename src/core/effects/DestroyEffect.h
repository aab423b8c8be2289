#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// Destroys its object `time` seconds of game time after its start.
class DestroyEffect final : public Component {
private:
    void Load(const Data& settings) override;
    void OnStart() override;

    float m_DestroyTime = 0.5f;
};

} // namespace orlivane
