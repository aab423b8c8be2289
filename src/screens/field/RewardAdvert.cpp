#include "screens/field/RewardAdvert.h"

#include "core/services/AdmobManager.h"
#include "engine/scene/Object.h"

namespace orlivane {

void OfferRewardAdvert(Object& owner, Action reward) {
    AdmobManager& adverts = AdmobManager::Instance();
    if (!adverts.IsLoadedRewardAD())
        return adverts.LoadRewardAD();
    // Both may be left over from a coin advert that was closed early.
    adverts.isGoldRewardAD = adverts.IsShowRewardInStage = false;
    adverts.ShowRewardAD([alive = Handle<Object>(owner), reward = std::move(reward)] {
        if (alive)
            reward();
    });
}

} // namespace orlivane
