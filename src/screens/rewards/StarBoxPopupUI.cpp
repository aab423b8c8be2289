/*
 * Runs the chest from its closed state to the payment. Opening it draws two rewards of different
 * kinds and plays a timed show, after which the player takes them as they are or doubles them with
 * an advert. GetReward is the only place that pays them and charges for the box; closing before
 * the rewards appear does neither. Every way out goes through ClickCloseButton, which stops the
 * show before the popup closes.
 */
#include "screens/rewards/StarBoxPopupUI.h"

#include "core/services/AdmobManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Platform.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"
#include "screens/lobby/LobbyUI.h"
#include "screens/popups/ResultPopupUI.h"

namespace orlivane {

namespace {

/// The highest roll that gives each kind.
constexpr int CoinChance = 40;
constexpr int RainBowChance = 55;
constexpr int CrossChance = 75;
constexpr int AxeChance = 100;

/// Dice that keep giving one kind must not hang the chest; after this many draws it gives coins and axes.
constexpr int kDrawsForTwoKinds = 9999;

constexpr float kOpenButtonDelay = 0.2f;
constexpr float kRevealDelay = 0.4f;
constexpr float kGrowSeconds = 0.8f;
constexpr float kFlightSeconds = 0.64f;
constexpr float kTakeButtonsDelay = 0.4f;

/// How far each reward flies to its side, and how steeply.
constexpr float kFlightReach = 150;
constexpr float kFlightSlope = 1.14f;

void Display(const Reward& reward, Object& display) {
    display.Get<Sprite>("Icon").SetName(reward.Icon());
    display.Get<Label>("Label").SetText("X" + std::to_string(reward.amount));
    // Shrunk to nothing here, so that RevealRewards can grow it to full size.
    display.SetLocalScale(0);
}

void RefreshCounters() {
    // The box can be opened from different screens, so each place that shows a count is refreshed
    // only if it exists.
    GameManager& game = GameManager::Instance();
    if (const LobbyUI* lobby = game.Lobby())
        lobby->SetStarBoxCountLabel();
    if (game.mFieldUI)
        game.mFieldUI->UpdateText();
    if (game.mResultPopupUI)
        game.mResultPopupUI->Owner().Get<ResultPopupUI>().SetStarBoxCountLabel();
}

} // namespace

StarBoxPopupUI::StarboxRewardType StarBoxPopupUI::KindOf(int roll) {
    // Roll gives 0 to 100, which is 101 values: 41 of them mean coins (0 to 40), 15 RainBowChance
    // (41 to 55), 20 CrossChance (56 to 75) and 25 AxeChance (76 to 100).
    if (roll <= CoinChance)
        return StarboxRewardType::Coin;
    if (roll <= RainBowChance)
        return StarboxRewardType::RainBowChance;
    return roll <= CrossChance ? StarboxRewardType::CrossChance : StarboxRewardType::AxeChance;
}

Reward StarBoxPopupUI::GetItemSetting(StarboxRewardType kind, int roll) {
    // The roll here sets only the amount and is separate from the one that chose the kind. A roll
    // of 64 gives two for AxeChance, one for CrossChance and 50 coins for Coin, which leaves the
    // switch for the last return.
    switch (kind) {
    case StarboxRewardType::Coin: break;
    case StarboxRewardType::RainBowChance: return {BtnSkill::Item3, 1};
    case StarboxRewardType::CrossChance: return {BtnSkill::Item2, roll < 80 ? 1 : 2};
    case StarboxRewardType::AxeChance: return {BtnSkill::Item1, roll < 50 ? 1 : roll < 80 ? 2 : 3};
    }
    return {.amount = roll < 80 ? 50 : 100};
}

void StarBoxPopupUI::OnCreate() {
    present_box = &Owner().Child("Center/present_box");
    Reward_1_Obj = &Owner().Child("Center/Reward_1");
    Reward_2_Obj = &Owner().Child("Center/Reward_2");
    // Called last, so that anything the base runs on this object finds the three pointers set.
    UIContainer::OnCreate();
}

void StarBoxPopupUI::ChangeLanguage() {
    SetText("Button/Get_Btn/Label", LM::GetMsg("Open_Present_Box"));
    SetText("Button/Reward_Btn/Label", LM::GetMsg("Get_Present"));
}

void StarBoxPopupUI::Show() {
    PlaySound(eSoundType::OpenPopup);
    ShowInit();
    PlaySound(eSoundType::Box_Idle);
    Owner().CallAfter(kOpenButtonDelay, [this] { Owner().Child("Button/Get_Btn").SetActive(true); });
    SetChildBtn(Owner().Child("Button"));
}

void StarBoxPopupUI::OnClick(Object& oObject) {
    const std::string& button = oObject.Name();
    if (button == "Get_Btn")
        OpenBox();
    else if (button == "Reward_Btn")
        GetReward(/*doubled=*/false);
    else if (button == "AD_Btn")
        OfferDouble();
    else
        OnBackKey();
}

void StarBoxPopupUI::OnBackKey() {
    // An active first reward means that the chest has been opened and its rewards shown, so going
    // back takes them undoubled. Before that, up to 0.4 seconds after the click on Get_Btn, going
    // back only closes the popup.
    Reward_1_Obj->IsActive() ? GetReward(/*doubled=*/false) : ClickCloseButton();
}

// Opening

int StarBoxPopupUI::Roll() const {
    // The upper bound is not part of the range, so the 1 is added to make a roll of 100 possible.
    return GetWorld().Dice().Range(0, AxeChance + 1);
}

std::pair<StarBoxPopupUI::StarboxRewardType, StarBoxPopupUI::StarboxRewardType>
StarBoxPopupUI::TestRandom() const {
    for (int tries = 0; tries < kDrawsForTwoKinds; ++tries) {
        // Both kinds are drawn again when they match. Rolls of 30 and 12 are both coins and are
        // thrown away; 30 and 60 give Coin and CrossChance.
        const StarboxRewardType first = KindOf(Roll());
        if (const StarboxRewardType second = KindOf(Roll()); second != first)
            return {first, second};
    }
    return {StarboxRewardType::Coin, StarboxRewardType::AxeChance};
}

void StarBoxPopupUI::SetReward() {
    const auto [FirstType, SecondType] = TestRandom();
    Reward1 = GetItemSetting(FirstType, Roll());
    Reward2 = GetItemSetting(SecondType, Roll());
    Display(Reward1, *Reward_1_Obj);
    Display(Reward2, *Reward_2_Obj);
}

void StarBoxPopupUI::OpenBox() {
    // The rewards are settled before the show starts, so the animation only presents them. Nothing
    // is paid until GetReward.
    SetReward();
    // Hidden at once, since a second click would draw new rewards.
    Owner().Child("Button/Get_Btn").SetActive(false);
    present_box->Get<Animator>().Play("Open");
    PlaySound(eSoundType::Box_Open);
    Owner().CallAfter(kRevealDelay, [this] { RevealRewards(); });
    // The flight starts now, while the rewards are still hidden. They appear at 0.4 seconds,
    // already on their way, land at 0.64 and reach full size at 1.2; the take buttons come at
    // about 1.04.
    Owner().Start(FlyRewards());
}

void StarBoxPopupUI::RevealRewards() const {
    for (Object* display : {Reward_1_Obj, Reward_2_Obj}) {
        display->SetActive(true);
        tween::Scale(*display, 1, kGrowSeconds);
    }
}

Routine StarBoxPopupUI::FlyRewards() {
    // The two rewards mirror each other: at the full reach of 150 they stand at x 150 and -150,
    // both at y 171.
    co_await tween::Value(Owner(), 0, kFlightReach, kFlightSeconds, [this](float reach) {
        Reward_1_Obj->SetLocalPosition({reach, kFlightSlope * reach});
        Reward_2_Obj->SetLocalPosition({-reach, kFlightSlope * reach});
    });
    co_await Seconds(kTakeButtonsDelay);
    PlaySound(eSoundType::Box_Show);
    Owner().Child("Button/Reward_Btn").SetActive(true);
    Owner().Child("Button/AD_Btn").SetActive(true);
}

// Taking

void StarBoxPopupUI::OfferDouble() {
    const auto CB_GetReward = [box = Handle(*this)] {
        // The player may have gone back while the advert was pending, which already paid the plain
        // rewards. Without the test for closing, a late callback would pay again, doubled.
        if (box && !box->IsClosing())
            box->GetReward(/*doubled=*/true);
    };
    // When the offer returns false the callback is not waited for, and the player gets the plain
    // rewards right away.
    if (!AdmobManager::Instance().OfferRewardAD(/*paysCoins=*/false, CB_GetReward))
        GetReward(/*doubled=*/false);
}

void StarBoxPopupUI::GetReward(bool doubled) {
    GameManager& game = GameManager::Instance();
    // Both rewards and the price of the box go into one transaction, since one without the other
    // would give a free box or charge for an empty one.
    game.Services().Transaction([&] {
        for (const Reward& reward : {Reward1, Reward2})
            (doubled ? reward.Doubled() : reward).Grant("starboxpopup", doubled);
        game.PayForStarBox();
    });
    // Comes after the transaction, so the labels show the counts as they stand once the box is
    // paid for.
    RefreshCounters();
    ClickCloseButton();
}

void StarBoxPopupUI::ClickCloseButton() {
    // FlyRewards may still be running, as when the player goes back in mid-flight. Left alone, it
    // would go on moving the rewards and switch on the take buttons of a popup that is closing.
    Owner().StopRoutines();
    tween::Cancel(Owner());
    PlaySound(eSoundType::BtnCancel);
    present_box->SetActive(false);
    Close([this] { CB_Close(); });
}

void StarBoxPopupUI::CB_Close() const {
    GameManager& game = GameManager::Instance();
    // Undoes what OpenStarBox in the result popup switched off.
    AdmobManager::Instance().SettingNativeADColliderActive(true);
    game.HidePopup(true);
    // One coin reward out of the two is enough to show the lobby's gold popup, provided that there
    // is a lobby.
    if (game.mLobbyUI && (Reward1.IsCoins() || Reward2.IsCoins()))
        game.mLobbyUI->ShowGoldPopup();
}

} // namespace orlivane
