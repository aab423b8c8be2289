#pragma once

#include "core/links/PopupOpeners.h"

namespace orlivane {

class Object;

/// Shows a rewarded advert that pays no coins. If the player earns it, `reward` runs in a later step, unless
/// `owner` is gone by then. With no advert ready, one is only requested.
void OfferRewardAdvert(Object& owner, Action reward);

} // namespace orlivane
