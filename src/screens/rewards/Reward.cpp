/*
 * Names a reward's icon and pays it out, taking an unset booster to mean coins.
 */
#include "screens/rewards/Reward.h"

#include "core/GameCore.h"
#include "core/services/Events.h"

namespace orlivane {

std::string Reward::Icon() const {
    return booster ? BoosterIcon(*booster) : "Gold";
}

void Reward::Grant(const std::string& place, bool forAdvert) const {
    if (booster)
        GameCore::Instance().AddItem(BoosterIndex(*booster), amount);
    else
        GameCore::Instance().AddCoin(amount);
    // Logs the amount as paid, so a doubled reward of 50 coins is logged as 100.
    LogAppEvent(forAdvert ? "c_ad_reward" : "c_item_get",
                {place, booster ? BoosterEventName(*booster) : "coin", amount});
}

} // namespace orlivane
