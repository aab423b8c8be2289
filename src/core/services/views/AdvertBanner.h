#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// Shows the house banner. ProviderScreens makes and destroys it.
class AdvertBanner final : public Component {
private:
    void OnCreate() override;
};

} // namespace orlivane
