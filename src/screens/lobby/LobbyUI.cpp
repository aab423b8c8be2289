/*
 * Runs the lobby: it fills the stage list, finds the action for a clicked button in a table of
 * names, and announces gained coins with a sliding banner. OnCreate looks up the scene objects
 * that OnStart then fills, and OnStart may also start the routine that opens the attendance popup.
 * The coin display rests on two sums in GameManager: iCoin is what the player has, iBeforeCoin
 * what the label has shown. The banner announces their difference, and putting it away makes them
 * equal.
 */
#include "screens/lobby/LobbyUI.h"

#include "core/services/AdmobManager.h"
#include "core/services/Events.h"
#include "core/services/GameManagerTool.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/fx/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollGrid.h"
#include "platform/Platform.h"
#include "platform/games/GameServices.h"
#include "screens/GameManager.h"
#include "screens/lobby/StageItemBannerVer.h"
#include "screens/widgets/StarBoxButton.h"

namespace orlivane {

namespace {

using eLogInType = GameManager::eLogInType;

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kAttendanceDelay = 0.1f;

constexpr float kBannerSlideSeconds = 0.3f;
constexpr float kBannerLeavesAfter = 0.8f;
constexpr float kBannerExitY = 1000;

constexpr int kStagesInRow = StageItemDataBannerVer::kStages;
/// How much of the list shows above the row that it scrolls to.
constexpr float kFocusHeadroom = 380;

GameManager& Game() {
    return GameManager::Instance();
}

void LogClick(std::string_view event) {
    LogAppEvent(event, {"scene_lobby", std::to_string(Game().miStageNo)});
}

void OpenLeaderboard() {
    LogClick("c_leaderboard");
    if (Game().GoogleLogInCheck())
        Game().Services().Games().ShowLeaderboard();
    else
        Game().TryGoogleLogIn(eLogInType::LeaderBoard);
}

void OpenAchievements() {
    LogClick("c_ahcieve");
    if (Game().GoogleLogInCheck())
        Game().Services().Games().ShowAchievements();
    else
        Game().TryGoogleLogIn(eLogInType::Achieve);
}

void OpenStarBox() {
    if (!Game().IsStarBoxCountPossible())
        return;
    LogClick("c_StarBox");
    Game().ShowStarBoxPopup();
}

void OpenOptions() {
    LogClick("c_option");
    Game().ShowOptionPopup();
}

void OpenMoreGames() {
    LogClick("c_moregame");
    Game().Services().OpenLink(Game().Services().Config().developerLink);
}

void OpenCoinShop() {
    LogClick("c_coinshop");
    Game().ShowCoinShopPopup(/*isOpenForMovecount=*/false);
}

void WatchCoinAdvert() {
    AdmobManager::Instance().OfferRewardAD(/*paysCoins=*/true);
}

// OnClick compares these names with that of the clicked object, so they must match the scene
// exactly. A button that isn't listed does nothing.
constexpr std::pair<std::string_view, void (*)()> kButtons[] = {
    {"BtnRanking", OpenLeaderboard}, {"BtnAchieve", OpenAchievements}, {"Btn_Box", OpenStarBox},
    {"BtnOption", OpenOptions},      {"MoreGame_Btn", OpenMoreGames},  {"BtnPlus", OpenCoinShop},
    {"BtnAd", WatchCoinAdvert},
};

StageItemDataBannerVer RowEndingAt(int lastStage) {
    StageItemDataBannerVer row;
    int stage = lastStage - kStagesInRow;
    for (StageItemData& cell : row.stageItemDatas) {
        ++stage;
        // The stage after the last cleared one is open too. For lastStage 8 and a clear level of
        // 5, the row holds 5 to 8, with 5 and 6 open and 7 and 8 locked.
        cell = {stage, stage > Game().iClearLevel() + 1, Game().StageStars(stage)};
    }
    return row;
}

} // namespace

void LobbyUI::OnCreate() {
    mStageReuseGrid = &Owner().Get<ScrollGrid>("Center/List/ScrollView/Grid");
    mLabelCoin = &Owner().Get<Label>("Top/Field_Gold/Label");
    mGold_Popup = &Owner().Child("gold_popup");
    // Read before any tween moves the banner, since this is the place that OnCompleteGoldPopupMove
    // returns it to.
    mgold_Popup_OriginPos = mGold_Popup->LocalPosition();
    if (Game().mbApplicationStart) {
        Game().InitLobby(*this);
        Game().FocusScreen(Owner());
    } else {
        Game().ApplicationStart();
    }
    UIContainer::OnCreate();
}

void LobbyUI::OnStart() {
    GameManager& game = Game();
    AdmobManager::Instance().CheckNoAds();
    SetText("Bottom/MoreGame_Btn/Label", LM::GetMsg("moregame"));
    SetChildBtn(Owner().Child("Top"));
    SetChildBtn(Owner().Child("Bottom"));
    // Left above the count by what a stage cost, it would keep the next gains off the label.
    game.iBeforeCoin = std::min(game.iBeforeCoin, game.iCoin());
    mLabelCoin->SetNumber(game.iBeforeCoin);
    SetStarBoxCountLabel();
    MakeStageList();
    SoundManager::Instance().PlaySceneBGM();
    game.ActivateFadeOut(kFadeOutSeconds);
    game.CheckAttend();
    if (game.bAttendPopUpShow)
        Owner().Start(OpenAttendance());
}

/// The popup stays due until it is up: a stage picked a moment before would sweep the day's bonus away.
Routine LobbyUI::OpenAttendance() {
    co_await NextFrame();
    // Waits for an advert on screen to end, so that the popup doesn't open during it.
    co_await Until([] { return !AdmobManager::Instance().IsShowAD; });
    co_await Seconds(kAttendanceDelay);
    // StageItem ignores clicks while this flag is set. There is no wait between clearing it and
    // opening the popup, so no click can slip in between.
    Game().bAttendPopUpShow = false;
    Game().ShowAttendPopup();
}

void LobbyUI::Step() {
    // The order of the two tests matters: until attendance is settled, the exchange isn't reached
    // and the request in bCheckGoldAmount is kept. Once it is reached the request is cleared, so
    // the banner comes once and not in every step.
    if (Game().bFinishCheckAttend && std::exchange(bCheckGoldAmount, false))
        ShowGoldPopup();
}

void LobbyUI::OnClick(Object& oObject) {
    if (!Game().bFinishCheckAttend)
        return;
    for (const auto& [name, action] : kButtons)
        if (name == oObject.Name())
            action();
}

void LobbyUI::OnBackKey() {
    Game().AskToQuit();
}

void LobbyUI::CheckNoAdssLobby(bool active) {
    // Shows the interstitial only if IsFirstAD was still false, and sets it, so later calls show
    // none while it stays set. A call with active false leaves the flag as it is.
    if (active && !std::exchange(Game().IsFirstAD, true))
        AdmobManager::Instance().ShowInterstitialAD();
}

void LobbyUI::RefreshADUI() {
    if (AdmobManager::Instance().IsShowRewardInCashShop)
        Owner().Child("Bottom/BtnAd").SetActive(false);
}

// Rebuilding the list also scrolls it back to the focused stage. A coin banner under way is cut
// short, and the label jumps to the full sum.
void LobbyUI::RefreshUI() {
    MakeStageList();
    OnCompleteGoldPopupMove();
}

void LobbyUI::UpdateText() {
    mLabelCoin->SetNumber(Game().iCoin());
}

void LobbyUI::SetStarBoxCountLabel() const {
    Owner().Get<StarBoxButton>("Bottom/Btn_Box").Refresh();
}

// The coin banner

void LobbyUI::ShowGoldPopup() {
    // Coins spent, or no change at all, bring no banner.
    if (Game().iCoin() <= Game().iBeforeCoin)
        return;
    // Subtracted in 64 bits. With 500 coins held and 300 shown so far, the banner reads 200.
    mGold_Popup->Get<Label>("Label_plus/amount").SetNumber(std::int64_t{Game().iCoin()} - Game().iBeforeCoin);
    mGold_Popup->SetActive(true);
    tween::MoveLocalY(*mGold_Popup, 0, kBannerSlideSeconds);
    // Both tweens are set up at once. The delay of 0.8 seconds outlasts the slide in of 0.3, which
    // leaves the banner about 0.5 seconds at rest. The coin label changes only when the banner has
    // left.
    tween::MoveLocalY(*mGold_Popup, kBannerExitY, kBannerSlideSeconds)
        .Delayed(kBannerLeavesAfter)
        .Then([this] {
            PlayGetCoin();
            OnCompleteGoldPopupMove();
        });
}

void LobbyUI::PlayGetCoin() const {
    Owner().Get<Particles>("Top/Field_Gold/CoinParticles/Particles Coin").Play();
    PlaySound(eSoundType::BtnOK, GetWorld().Time().Scale());
}

void LobbyUI::OnCompleteGoldPopupMove() {
    // Cancelled first, because a tween still running would carry the banner off again from the
    // place it is put back to. This matters when a stage is clicked or the lobby refreshed in
    // mid-slide.
    tween::Cancel(*mGold_Popup);
    mGold_Popup->SetLocalPosition(mgold_Popup_OriginPos);
    mGold_Popup->SetActive(false);
    Game().iBeforeCoin = Game().iCoin();
    UpdateText();
}

// The stage list

/// Only full rows are listed. The banner follows the row that the player has reached.
void LobbyUI::MakeStageList() {
    mStageReuseGrid->Clear();
    mRows.clear();
    bool bannerIsDue = GameManagerTool::Instance().Banner.has_value();
    // Counts in last stages of rows: 10 stages give rows ending at 4 and 8, and 9 and 10 stay
    // unlisted. With a clear level of 6 the banner goes in after the row ending at 8, and the
    // exchange keeps it from coming again after later rows.
    for (int last = kStagesInRow; last <= Game().mStageTable->Count(); last += kStagesInRow) {
        mRows.push_back(RowEndingAt(last));
        if (last >= Game().iClearLevel() && std::exchange(bannerIsDue, false))
            mRows.push_back({.isbanner = true});
    }
    // The grid's rows are filled from mRows by index, so mRows and the row count have to change
    // together.
    mStageReuseGrid->onFillRow = [this](Object& row, int index) {
        row.Get<StageItemBannerVer>().UpdateData(mRows[index]);
    };
    mStageReuseGrid->SetRowCount(static_cast<int>(mRows.size()));
    SettingStageItemScrollPosition(Game().iFocusStateIndex);
}

void LobbyUI::SettingStageItemScrollPosition(int _focusStage) const {
    // Whole division: a focus of 9 gives row 2, so the list moves by two row heights less the
    // headroom.
    const int row = _focusStage / kStagesInRow;
    mStageReuseGrid->ScrollBy(mStageReuseGrid->RowHeight() * static_cast<float>(row) - kFocusHeadroom);
}

} // namespace orlivane
