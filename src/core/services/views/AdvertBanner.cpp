/*
 * Fills in the banner's picture and translated text once, on creation; it relies on
 * ProviderScreens making this view only while Banner() is not null.
 */
#include "core/services/views/AdvertBanner.h"

#include "core/GameCore.h"
#include "core/text/LM.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "platform/adverts/HouseAdverts.h"

namespace orlivane {

void AdvertBanner::OnCreate() {
    const Tip& tip = *GameCore::Instance().Services().LocalAds().Banner();
    Owner().Get<Sprite>("Picture").SetName(tip.picture);
    Owner().Get<Label>("Text").SetText(LM::GetMsg(tip.text));
}

} // namespace orlivane
