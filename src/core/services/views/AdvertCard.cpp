/*
 * Draws the advert card that the house adverts have open, reading its state afresh at each
 * LateStep. The countdown itself runs in the provider; this view turns the steps left into a dial,
 * a bar and the choice of what is visible. Its buttons go through ProviderScreens, which closes
 * the card at the provider.
 */
#include "core/services/views/AdvertCard.h"

#include "core/GameCore.h"
#include "core/services/ProviderScreens.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "platform/adverts/HouseAdverts.h"

namespace orlivane {
namespace {

const HouseAdverts& Ads() {
    return GameCore::Instance().Services().LocalAds();
}

} // namespace

void AdvertCard::OnCreate() {
    ProviderScreens::DismissOnClick(Owner().Child("BtnAdvertClose"));
    ProviderScreens::DismissOnClick(Owner().Child("BtnAdvertContinue"));
    Owner().Get<SoundSource>().SetVolume(Ads().Volume());
    // Fills the card at once, so that the layout's own texts are not seen before the first
    // LateStep.
    Refresh();
}

/// The card may be another than in the last step, if one was waiting its turn.
void AdvertCard::Refresh() const {
    const HouseAdverts::Card* card = Ads().OpenCard();
    // The card may already be closed while this view still awaits its removal.
    if (!card)
        return;
    Owner().Get<Sprite>("Tip/Picture").SetName(card->tip->picture);
    Owner().Get<Label>("Tip/Title").SetText(LM::GetMsg(card->tip->title));
    Owner().Get<Label>("Tip/Text").SetText(LM::GetMsg(card->tip->text));
    ShowCountdown(card->stepsLeft);
    ShowEarned(card->kind == HouseAdverts::Card::Kind::Rewarded && card->stepsLeft == 0);
}

void AdvertCard::ShowCountdown(int stepsLeft) const {
    // With half the steps left, share is 0.5: the bar is half full, and the dial shows half of
    // kRewardSeconds. The seconds are rounded up, so the dial reaches 0 only when no step is left,
    // which is also when the continue button appears.
    const float share = static_cast<float>(stepsLeft) / HouseAdverts::kRewardSteps;
    Object& countdown = Owner().Child("Countdown");
    countdown.SetActive(stepsLeft > 0);
    countdown.Get<Label>("Dial/Seconds")
        .SetNumber(std::lround(std::ceil(share * HouseAdverts::kRewardSeconds)));
    countdown.Get<Sprite>("Track/Fill").SetFillAmount(1 - share);
    Owner().Child("BtnAdvertContinue").SetActive(stepsLeft == 0);
}

void AdvertCard::ShowEarned(bool earned) const {
    Object& notice = Owner().Child("Earned");
    // Refresh comes by at every step, so the notice's own state serves as the memory: the sound
    // plays only as it turns from hidden to shown. SetActive must therefore stay below this test.
    if (earned && !notice.IsActive() && !SoundManager::Instance().bEffectWaveMute)
        Owner().Get<SoundSource>().Play();
    notice.SetActive(earned);
}

} // namespace orlivane
