/*
 * Rolls the daily bonus as the popup opens and holds it until the popup closes. Watching the
 * advert doubles the held reward and redraws it but pays nothing yet; CB_Close makes the only
 * payment, then starts what waits behind the popup: the push reward, the finished attendance check
 * and the lobby's coin display.
 */
#include "screens/rewards/AttendPopupUI.h"

#include "core/links/LobbyScreen.h"
#include "core/services/AdmobManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/motion/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "screens/GameManager.h"

namespace orlivane {

namespace {

constexpr int kKindRolls = 10000;
constexpr int kAmountRolls = 1000;

constexpr std::string_view kAdvertButton = "Bottom/BtnAD";
constexpr Vec2 kAdvertButtonStart{0, -751};
constexpr float kAdvertButtonY = -92.9f;
constexpr float kAdvertButtonDelay = 0.3f;
constexpr float kAdvertButtonSeconds = 0.3f;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;

} // namespace

Reward AttendPopupUI::RewardOf(int kindRoll, int amountRoll) {
    // Of 10000 kind rolls, 4000 give coins, 1500 Item3, 2000 Item2 and 2500 Item1. The second roll
    // sets the amount: a kind roll of 7600 with an amount roll of 650 gives two of Item1, since
    // 650 lies between 500 and 800.
    if (kindRoll < 4000)
        return {.amount = amountRoll < 800 ? 50 : 100};
    if (kindRoll < 5500)
        return {BtnSkill::Item3, 1};
    if (kindRoll < 7500)
        return {BtnSkill::Item2, amountRoll < 800 ? 1 : 2};
    return {BtnSkill::Item1, amountRoll < 500 ? 1 : amountRoll < 800 ? 2 : 3};
}

void AttendPopupUI::Show() {
    Open();
    CheckAttendReward();
    Object& advertButton = Owner().Child(kAdvertButton);
    advertButton.SetLocalPosition(kAdvertButtonStart);
    tween::MoveLocalY(advertButton, kAdvertButtonY, kAdvertButtonSeconds)
        .Delayed(kAdvertButtonDelay)
        .With(Ease::OutCubic);
    SetText("Bottom/BtnAD/BtnAD_Label", LM::GetMsg("DailyBonus_Title") + " x2");
}

void AttendPopupUI::CheckAttendReward() {
    Random& dice = GetWorld().Dice();
    // Drawn in a statement of its own, so the kind takes the first number and the amount the
    // second. As two arguments of one call, C++ would not fix their order.
    const int kindRoll = dice.Range(0, kKindRolls);
    mReward = RewardOf(kindRoll, dice.Range(0, kAmountRolls));
    ShowReward();
}

void AttendPopupUI::ShowReward() const {
    Owner().Get<Sprite>("Deco_Win/RewardIcon").SetName(mReward.Icon());
    SetText(kRewardLabel, "+" + std::to_string(mReward.amount));
}

void AttendPopupUI::OnClick(Object& oObject) {
    oObject.Name() == "BtnAD" ? OnClickADBtn() : GiftPopup::OnClick(oObject);
}

void AttendPopupUI::OnClickADBtn() {
    PlaySound(eSoundType::BtnOK);
    // The advert may end after the popup is gone; the handle then tests false and the callback
    // does nothing.
    AdmobManager::Instance().OfferRewardAD(/*paysCoins=*/false, [popup = Handle(*this)] {
        if (popup)
            popup->CB_AD();
    });
}

void AttendPopupUI::CB_AD() {
    PlaySound(eSoundType::Box_Open);
    isadreward = true;
    // Both the new label and the payment in CB_Close read this field, so 50 coins are shown and
    // paid as 100.
    mReward = mReward.Doubled();
    tween::Scale(Owner().Child(kRewardLabel), kPulseScale, kPulseSeconds).PingPong(1);
    ShowReward();
    // With the button gone, the reward cannot be doubled a second time.
    Owner().Child(kAdvertButton).SetActive(false);
    Owner().Child("Doubled").SetActive(true);
}

void AttendPopupUI::CB_Close() {
    GameManager& game = GameManager::Instance();
    mReward.Grant("attend_popup", isadreward);
    game.HidePopup(true);
    game.ShowPushRewardPopup();
    game.bFinishCheckAttend = true;
    // There may be no lobby to update, and a booster leaves the coins as they were.
    if (game.mLobbyUI && mReward.IsCoins())
        game.mLobbyUI->ShowGoldPopup();
}

} // namespace orlivane
