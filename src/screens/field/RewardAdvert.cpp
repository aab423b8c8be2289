/*
 * Passes a reward on to AdmobManager, tied to the life of the object that asked for it.
 */
#include "screens/field/RewardAdvert.h"

#include "core/services/AdmobManager.h"
#include "engine/scene/Object.h"

namespace orlivane {

void OfferRewardAdvert(Object& owner, Action reward) {
    AdmobManager::Instance().OfferRewardAD(/*paysCoins=*/false,
                                           [alive = Handle<Object>(owner), reward = std::move(reward)] {
                                               // Tested when the reward falls due, as the owner may
                                               // have gone since the offer.
                                               if (alive)
                                                   reward();
                                           });
}

} // namespace orlivane
