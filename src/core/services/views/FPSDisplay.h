#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// A developer's readout of the smoothed time of a step, in its child "FPS_Label".
class FPSDisplay final : public Component {
private:
    void Step() override;

    float deltaTime = 0;
};

} // namespace orlivane
