/*
 * Ends a stage: it reads the game state once to tell a clear from a failure, then pays, logs and
 * draws to match. The buttons lead to a retry, the next stage, the lobby, an advert or the star
 * box. Those that leave first tell the manager where to go and then close through Dismiss, which
 * stops the music; at the review stage, Next closes first and then opens the store suggestion.
 */
#include "screens/popups/ResultPopupUI.h"

#include "core/services/AdmobManager.h"
#include "core/services/Events.h"
#include "core/services/FacebookManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/ui/Sprite.h"
#include "screens/GameManager.h"
#include "screens/field/GoalIcons.h"
#include "screens/field/StageEvents.h"
#include "screens/popups/StoreSuggestionPopup.h"
#include "screens/widgets/StarBoxButton.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

constexpr int kReviewStage = 10;
// Retry's x position when it has to share the row with the Next button.
constexpr float kRetryBesideNext = -125;

constexpr float kFirstStarDelay = 0.2f;
constexpr float kStarInterval = 0.3f;
// One sound for each star, in order. The length of this array also sets how many stars PopStars
// goes through.
constexpr eSoundType kStarSounds[] = {eSoundType::StageClear_GetStar1, eSoundType::StageClear_GetStar2,
                                      eSoundType::StageClear_GetStar3};

GameManager& Game() {
    return GameManager::Instance();
}

void LogClear() {
    const GameManager& game = Game();
    LogStageEvent("StageClear");
    LogEvent("ScoreMoveLog", "Log",
             fmt::format("Stage : {}_Score : {}_MyMoveCount : {}", game.miStageNo, game.miTargetScore,
                         game.logMoveCount));
    LogAppEvent("i_scene_clear", {game.miStageNo, "coin", "3", game.GetMoveCount(), game.logFlurryMoveCount});
}

void LogFail() {
    const GameManager& game = Game();
    LogStageEvent("StageFail");
    LogAppEvent("i_scene_fail", {game.miStageNo, game.GetMoveCount(), game.logFlurryMoveCount});
}

bool IsReviewDue() {
    // True only on stage 10, and only until the letter has been shown. Clearing stage 10 again
    // later goes straight on to stage 11.
    return Game().miStageNo == kReviewStage && !StoreSuggestionPopup::WasShown();
}

/// The advert manager pays the coins.
void WatchAdvertForCoins() {
    AdmobManager& adverts = AdmobManager::Instance();
    // The flag is raised only if an advert is ready, and before it is shown. With none ready, this
    // click just starts loading one, and the player has to click again.
    adverts.IsShowRewardInStage = adverts.IsLoadedRewardAD();
    adverts.IsShowRewardInStage ? adverts.ShowRewardAD() : adverts.LoadRewardAD();
}

void OpenStarBox() {
    if (!Game().IsStarBoxCountPossible())
        return;
    Game().ShowStarBoxPopup();
    // Turned off while the box is open; StarBoxPopupUI::CB_Close turns it on again.
    AdmobManager::Instance().SettingNativeADColliderActive(false);
}

} // namespace

void ResultPopupUI::Show() {
    const GameManager& game = Game();
    SoundManager::Instance().StopLoopEffectSound();
    ShowInit();
    SetText("Top/Level/Label", fmt::format("{} {}", LM::GetMsg("CurrentStage"), game.miStageNo));
    SetText("Center/YourScoreAmountText", std::to_string(game.miTargetScore));

    // Every state other than ResultClear counts as a failure, so the state must be set before
    // Show. The answer is kept because the buttons log by it later.
    mCleared = game.mGameState == GameState::ResultClear;
    if (mCleared) {
        // Each call for a clear pays, so Show may run only once for a finished stage. It pays
        // before SetStarBoxCountLabel below, so that the count is drawn with the new stars already
        // saved.
        Game().PayForClear(game.miStageNo, game.GetEarnedStarCount());
        LogClear();
        ShowClear(game.GetEarnedStarCount());
    } else {
        LogFail();
        ShowFail();
    }
    SetStarBoxCountLabel();
}

void ResultPopupUI::ShowClear(int stars) {
    SoundManager::Instance().PlayBGM("result_popup", /*bLoop=*/false, /*bKeepPlayTime=*/false, /*volume=*/1);
    Owner().Child("Deco_Win").SetActive(true);
    SetText("Deco_Win/Coins/Label", fmt::format("+{}", Progress::kClearCoins));
    Owner().Child("Center/BtnNext").SetActive(true);
    Object& retry = Owner().Child("Center/BtnRetry");
    // Only x changes. After a failure Next is not switched on, and Retry keeps the place it had.
    retry.SetLocalPosition({kRetryBesideNext, retry.LocalPosition().y});
    Owner().Start(PopStars(stars));
}

Routine ResultPopupUI::PopStars(int earned) const {
    co_await Seconds(kFirstStarDelay);
    // All three stars appear, but only the earned ones turn yellow, spark and sound. With two
    // earned, stars 1 and 2 light up about 0.2 and 0.5 seconds after the start, and star 3 appears
    // at about 0.8 in the picture it already has.
    for (int star = 0; star < std::ssize(kStarSounds); ++star) {
        Sprite& picture = Owner().Get<Sprite>(fmt::format("Deco_Win/Stars/Star{}", star + 1));
        picture.Owner().SetActive(true);
        if (star < earned) {
            picture.SetName("Clear_StarYellow");
            picture.Owner().Child("Sparks").SetActive(true);
            PlaySound(kStarSounds[star]);
        }
        co_await Seconds(kStarInterval);
    }
}

void ResultPopupUI::ShowFail() const {
    SoundManager::Instance().PlayBGM("Fail", /*bLoop=*/true, /*bKeepPlayTime=*/false);
    Owner().Child("Deco_Lose").SetActive(true);
    // Each goal's icon switches on one of its two marks, so the player sees which goals were
    // missed.
    ListGoals(Owner().Child("Deco_Lose/GoalClear/Grid"), "Prefabs/UI/Icon", [](Object& icon, int slot) {
        icon.Child(Game().IsGoalMet(slot) ? "Met" : "Missed").SetActive(true);
    });
}

void ResultPopupUI::SetStarBoxCountLabel() const {
    Owner().Get<StarBoxButton>("Bottom/BtnStarCount").Refresh();
}

void ResultPopupUI::OnStart() {
    SetChildBtn(Owner().Child("Center"));
    SetChildBtn(Owner().Child("Bottom"));
}

void ResultPopupUI::OnClick(Object& oObject) {
    // A click during loading would ask for a second change of scene on top of the one under way.
    if (Game().IsSceneLoading())
        return;
    const std::string& button = oObject.Name();
    if (button == "BtnRetry")
        ClickRetryButton();
    else if (button == "BtnNext")
        ClickNextButton();
    else if (button == "BtnClose")
        ClickCloseButton();
    else if (button == "ADBtn")
        WatchAdvertForCoins();
    else if (button == "BtnStarCount")
        OpenStarBox();
}

void ResultPopupUI::ClickRetryButton() {
    FacebookManager::Instance().SetLog(mCleared ? "StageClearRetry" : "StageFailRetry",
                                       {{"StageID", StageId()}});
    Game().CB_ResultUI_Retry();
    Dismiss();
}

void ResultPopupUI::ClickNextButton() {
    GameManager& game = Game();
    // There is nothing after the last stage, so Next then does the same as Close: it logs "home"
    // and goes to the lobby.
    if (game.miStageNo >= game.miMaxStageNo)
        return ClickCloseButton();
    if (IsReviewDue()) { // the prompt goes on to the next stage
        Dismiss();
        return game.ShowStoreSuggetionPopup();
    }
    // Logged before the number goes up, so the event names the stage just cleared. The manager is
    // called after that, when miStageNo already holds the new stage.
    LogAppEvent("c_scene_clear", {game.miStageNo, "next"});
    ++game.miStageNo;
    game.CB_ResultUI_Next();
    Dismiss();
}

void ResultPopupUI::ClickCloseButton() {
    LogAppEvent(mCleared ? "c_scene_clear" : "c_scene_fail", {Game().miStageNo, "home"});
    Game().CB_ResultUI_GoLobby();
    Dismiss();
}

void ResultPopupUI::Dismiss() {
    Close([] {
        // The failure music loops, so it would play on after the popup if it were not stopped
        // here.
        SoundManager::Instance().StopBGM();
        Game().HidePopup(true);
    });
}

} // namespace orlivane
