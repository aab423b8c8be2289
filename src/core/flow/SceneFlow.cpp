/*
 * Moves the game between title, lobby and stage, and decides what going to the background does.
 * Requests for the stage or the lobby share the mLoading flag: the first sets it and starts a
 * routine, later ones are dropped, and the routine clears it at its end. The routines run on the
 * GameCore object, which is kept across scenes, so they survive the scene change they wait for.
 */
#include "core/flow/SceneFlow.h"

#include "core/GameCore.h"
#include "core/links/FieldScreen.h"
#include "core/links/LobbyScreen.h"
#include "core/services/AdmobManager.h"
#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/World.h"

namespace orlivane {

namespace {

constexpr const char* kTitleScene = "Title";
constexpr const char* kLobbyScene = "Lobby";
constexpr const char* kGameScene = "Game";

constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.5f;
// Must stay longer than the fade-in: 0.6 against 0.2 seconds leaves about 0.4 seconds of full
// cover before the board is replaced.
constexpr float kReloadSeconds = 0.6f;
constexpr float kLobbyDelaySeconds = 1;

GameCore& Core() {
    return GameCore::Instance();
}

AdmobManager& Ads() {
    return AdmobManager::Instance();
}

World& TheWorld() {
    return Core().GetWorld();
}

bool InGameScene() {
    return TheWorld().SceneName() == kGameScene;
}

// It is the cover that fades in, so the screen is hidden once this ends.
Routine Darken() {
    Core().ActivateFadeIn(kFadeInSeconds, Fades::kOpaque);
    co_await Until([] { return Core().fadeInEnd; });
}

Routine ChangeScene(const char* name) {
    TheWorld().LoadScene(name);
    co_await Until([] { return !TheWorld().IsLoadingScene(); });
}

} // namespace

void SceneFlow::ApplicationStart() {
    // The exchange returns the old value, so only the first call loads the title.
    if (!std::exchange(mbApplicationStart, true))
        TheWorld().LoadScene(kTitleScene);
}

void SceneFlow::InitTitle() {
    mSceneType = SceneType::Title;
    // KeepRoots comes first because it finds the pool parents and template paths.
    Core().KeepRoots();
    Core().GetBoard().BuildBoardPools();
}

void SceneFlow::InitLobby(LobbyScreen& lobby) {
    mSceneType = SceneType::Lobby;
    mLobbyUI = lobby;
    Core().GetBoard().LeaveStage();
}

void SceneFlow::InitField(FieldScreen& field) {
    mSceneType = SceneType::Game;
    mFieldScreen = field;
    Core().GetBoard().ResetStage();
}

void SceneFlow::LoadTitle() {
    mbLoadGameComplete = false;
    TheWorld().LoadScene(kTitleScene);
}

void SceneFlow::LoadGame() {
    if (std::exchange(mLoading, true))
        return;
    mbLoadGameComplete = false;
    // From within the stage the scene is not loaded again; only the board is reset.
    Core().Owner().Start(InGameScene() ? Co_ReLoadGame() : Co_LoadGame());
}

void SceneFlow::LoadLobby() {
    if (std::exchange(mLoading, true))
        return;
    Ads().HideBannerAD();
    mbLoadLobbyComplete = false;
    Core().Owner().Start(Co_LoadLobby());
}

Routine SceneFlow::Co_LoadGame() {
    co_await Darken();
    co_await ChangeScene(kGameScene);
    Core().ActivateFadeOut(kFadeOutSeconds);
    mbLoadGameComplete = true;
    mLoading = false;
}

Routine SceneFlow::Co_ReLoadGame() {
    co_await NextFrame();
    co_await EndOfFrame();
    Core().ActivateFadeIn(kFadeInSeconds, Fades::kOpaque);
    co_await Seconds(kReloadSeconds);
    // The old blocks go before the stage is reset, and both happen under the cover.
    Core().GetBoard().DeathAllBlockData();
    Core().GetBoard().ResetStage();
    Core().ActivateFadeOut(kFadeOutSeconds);
    mFieldScreen->StartStage();
    mbLoadGameComplete = true;
    mLoading = false;
}

/// The lobby fades itself into view.
Routine SceneFlow::Co_LoadLobby() {
    co_await Seconds(kLobbyDelaySeconds);
    co_await Darken();
    // The board is emptied while the screen is covered and before the scene is replaced.
    Core().GetBoard().DeathAllBlockData();
    co_await ChangeScene(kLobbyScene);
    if (mPrevSceneName == kGameScene)
        Ads().ShowInterstitialAD([] { Ads().CB_CloseInterstitial_GoLobby(); });
    mbLoadLobbyComplete = true;
    mLoading = false;
}

void SceneFlow::CB_ResultUI_Retry() {
    // LoadGame would refuse a second request itself, but only after the count and the ad had been
    // dealt with, so it is checked here too.
    if (mLoading)
        return;
    Ads().SetSTAGEPLAYCNT(0);
    Ads().ShowInterstitialAD();
    LoadGame();
}

void SceneFlow::CB_ResultUI_Next() {
    if (mLoading)
        return;
    Ads().SetSTAGEPLAYCNT(Ads().STAGEPLAYCNT() + 1);
    LoadGame();
}

void SceneFlow::CB_ResultUI_GoLobby() {
    if (mLoading)
        return;
    LogAppEvent("i_ad_interstitial", {"scene_Pause_to_Lobby", std::to_string(miStageNo)});
    // Noted before the scene changes, since Co_LoadLobby compares it later to decide on the ad.
    mPrevSceneName = TheWorld().SceneName();
    iFocusStateIndex = Core().GetBoard().StageInPlay();
    LoadLobby();
}

void SceneFlow::OnApplicationEnd() const {
    TheWorld().Quit();
}

void SceneFlow::GoToBackground() {
    // Music is muted in every case; the popup depends on the state of play.
    SoundManager::Instance().SetBGMMute(true);
    if (!PausesInBackground())
        return;
    Core().GetBoard().StopTwinkle();
    Core().Popups().ShowPausePopup();
}

void SceneFlow::ReturnFromBackground() {
    bShowStoreSuggestionPopup = false;
    SoundManager& sound = SoundManager::Instance();
    // Goes back to the stored setting and not simply to sound on, so music that was muted by that
    // setting stays muted.
    sound.SetBGMMute(sound.bgmMute);
}

bool SceneFlow::PausesInBackground() const {
    // Both flags are cleared when their load begins, so no popup appears halfway through one.
    if (!mFieldScreen || !mbLoadLobbyComplete || !mbLoadGameComplete)
        return false;
    // A tutorial prevents the pause only while it really runs: with an ad showing or time stopped
    // at scale 0 it does not count.
    const bool tutorialPlays = isTutorialProgress && !Ads().IsShowAD && TheWorld().Time().Scale() != 0;
    const bool stageIsOver = Core().mResultPopupUI || Core().GetBoard().IsStageEnding();
    return !tutorialPlays && !stageIsOver && !mFieldScreen->bShowMission && !bShowStoreSuggestionPopup;
}

} // namespace orlivane
