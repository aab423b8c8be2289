/*
 * Finishes the start-up and turns the first accepted tap into a lobby or a stage. Load takes an
 * optional stage from the scene's settings, OnCreate readies the game, and OnStart begins the push
 * messages, the shine, the music and the login. A tap counts once CompliteLoad is set, and it ends
 * the shine before the next screen is loaded.
 */
#include "screens/title/TitleUI.h"

#include "core/effects/EffectManager.h"
#include "core/services/AdmobManager.h"
#include "core/services/Events.h"
#include "core/services/GameManagerTool.h"
#include "core/sound/SoundManager.h"
#include "core/text/LM.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Widget.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/Warn.h"
#include "platform/push/Push.h"
#include "screens/GameManager.h"

namespace orlivane {

namespace {

constexpr const char* kShine = "TitleLogo/Logo_Shine";
constexpr float kShineInterval = 1.5f;
constexpr float kShineSeconds = 0.2f;

/// A later reward replaces one that is still pending. Anything but a number of coins to gain is no reward.
/// The sender's name is quoted and escaped, so that it can't send commands to the terminal.
void OnMessageReceived(const PushMessage& message) {
    Warn("Received a new message from: {:?}", message.from);
    const auto gold = message.data.find("gold");
    // Text that doesn't parse counts as 0 and fails the test, as a negative amount does. Just the
    // gold entry is stored; the message's other keys are dropped.
    if (gold != message.data.end() && ParseNumber<int>(gold->second).value_or(0) > 0)
        GameManager::Instance().PushRewardDic = {*gold};
}

/// The handlers outlive the title. The game has no use for its token.
void ListenForPushes(Push& pushes) {
    if (pushes.CheckDependencies())
        pushes.Listen([](const std::string& /*token*/) {}, OnMessageReceived);
    else
        Warn("push messages are not available");
}

/// Skips the lobby, and with it the advert of the first visit there.
void EnterStage(int stage) {
    GameManager& game = GameManager::Instance();
    game.IsFirstAD = true;
    game.mbLoadLobbyComplete = true;
    game.miStageNo = stage;
    AdmobManager& adverts = AdmobManager::Instance();
    // Raised before LoadGame, so the count already includes the stage being entered.
    adverts.SetSTAGEPLAYCNT(adverts.STAGEPLAYCNT() + 1);
    game.LoadGame();
}

} // namespace

void TitleUI::Load(const Data& settings) {
    UIContainer::Load(settings);
    // The presence of the key switches the selector on, not its value, so even stage 1 can be
    // named.
    ActivateSelector = settings.Find("stage") != nullptr;
    settings.Read("stage", StageNo);
}

void TitleUI::OnCreate() {
    GameManager& game = GameManager::Instance();
    // One of two paths readies the game before the base class's OnCreate runs. With the flag set,
    // the title is initialised and focused and the effects are set up here; otherwise
    // ApplicationStart is called instead.
    if (game.mbApplicationStart) {
        game.InitTitle();
        game.FocusScreen(Owner());
        EffectManager::Instance().Init();
    } else {
        game.ApplicationStart();
    }
    UIContainer::OnCreate();
}

void TitleUI::OnStart() {
    GameManager& game = GameManager::Instance();
    ListenForPushes(game.Services().Pushes());
    mShining = Owner().Start(AdjustLogoAlpha(Owner().Get<Widget>(kShine)));
    SetBtnObject(Owner().Child("Btn_Start"));
    SetBtnObjectPress(Owner().Child("Btn_Start"));
    SoundManager::Instance().PlaySceneBGM();
    game.InitLogIn();
}

void TitleUI::ChangeLanguage() {
    SetText("Btn_Start/Label", LM::GetMsg("Start"));
}

// One round is 1.5 s of rest, 0.2 s of fading in and 0.2 s of fading out, so the shine returns
// every 1.9 s. The loop has no end of its own and holds the widget by reference across its waits,
// so it must be stopped before the widget goes.
Routine TitleUI::AdjustLogoAlpha(Widget& shine) {
    const auto setAlpha = [&shine](float alpha) { shine.SetAlpha(alpha); };
    while (true) {
        co_await Seconds(kShineInterval);
        co_await tween::Value(shine.Owner(), 0, 1, kShineSeconds, setAlpha);
        co_await tween::Value(shine.Owner(), 1, 0, kShineSeconds, setAlpha);
    }
}

void TitleUI::OnClick(Object& /*oObject*/) {
    GameManager& game = GameManager::Instance();
    // The order matters: while loading is unfinished the exchange isn't reached, so an early tap
    // doesn't use up the one that counts. After an accepted tap the flag is true and further taps
    // return here, which keeps a second screen from being loaded.
    if (!game.CompliteLoad || std::exchange(isClickedScreen, true))
        return;
    LogAppEvent("c_start", {"scene_title"});
    mShining->Stop();
    // A fade under way belongs to the shine's object, so it is cancelled there besides stopping
    // the routine.
    tween::Cancel(Owner().Child(kShine));
    PlaySound(eSoundType::Click_StartBtn);
    if (game.isAutoLogin())
        game.GoogleNoTryLogIn();
    GameManagerTool::Instance().CloseLoadingCircle();

    // The first-run flag wins over a stage named in the scene: with both set, stage 1 opens.
    if (game.bFirstActivateException)
        EnterStage(1);
    else if (ActivateSelector)
        EnterStage(StageNo);
    else
        game.LoadLobby();
}

void TitleUI::OnPress(Object& oObject, bool state) {
    oObject.Child("Btn_Start_Pressed").SetActive(state);
}

void TitleUI::OnBackKey() {
    GameManager::Instance().AskToQuit();
}

} // namespace orlivane
