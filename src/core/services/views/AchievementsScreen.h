#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// Lists the achievements, earned or not. ProviderScreens makes and destroys it.
class AchievementsScreen final : public Component {
private:
    void OnCreate() override;
};

} // namespace orlivane
