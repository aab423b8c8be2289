#pragma once

#include "screens/rewards/GiftPopup.h"

namespace orlivane {

/// Pays the coins that a push message announced.
class PushRewardPopup final : public GiftPopup {
public:
    /// Takes the pending reward over, so that a message that arrives meanwhile waits its own turn.
    void Show();

private:
    void CB_Close() override;

    int mCoins = 0;
};

} // namespace orlivane
