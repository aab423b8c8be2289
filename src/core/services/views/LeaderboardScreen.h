#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// Shows the player's best stage and the first few standings. ProviderScreens makes and destroys it.
class LeaderboardScreen final : public Component {
private:
    void OnCreate() override;
};

} // namespace orlivane
