#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// The chest of "Kit/StarBoxButton": it counts the stars saved up, and pulses once they pay for a box.
class StarBoxButton final : public Component {
public:
    void Refresh() const;
};

} // namespace orlivane
