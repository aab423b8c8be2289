#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// Shows the open house card, and a rewarded one's countdown. ProviderScreens makes and destroys it.
class AdvertCard final : public Component {
private:
    void OnCreate() override;
    void LateStep() override { Refresh(); }

    void Refresh() const;
    void ShowCountdown(int stepsLeft) const;
    void ShowEarned(bool earned) const;
};

} // namespace orlivane
