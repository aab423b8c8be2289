/*
 * Slides a drawer in over the halted game and handles its buttons. Resume, retry and lobby all
 * pass through Resume, which starts the slide-out and sets game time running; the two sound
 * switches leave the drawer open and only change their icons. The slides run in real time, so they
 * do not depend on the game's time scale.
 */
#include "screens/popups/PausePopupUI.h"

#include "core/effects/EffectManager.h"
#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "screens/GameManager.h"
#include "screens/field/FieldUI.h"

namespace orlivane {

namespace {

constexpr float kSlideInFrom = 326;
constexpr float kSlideInSeconds = 1;
constexpr float kSlideOutTo = 212;
constexpr float kSlideOutSeconds = 0.2f;

} // namespace

void PausePopupUI::Show() {
    PlaySound(eSoundType::OpenPopup);
    ShowInit(/*fadeDeep=*/0);
    UpdateImg();
    Owner().SetLocalPosition({kSlideInFrom, 0});
    // Game time is held while the drawer is open, so a tween on game time would leave it stuck off
    // to the side.
    tween::MoveX(Owner(), 0, kSlideInSeconds).With(Ease::OutBounce).InRealTime();
    LogAppEvent("i_scene_pause", {"scene_game", GameManager::Instance().miStageNo});
    EffectManager::Instance().OffTwinkleAni();
}

void PausePopupUI::OnStart() {
    SetChildBtn(Owner().Child("Center"));
}

void PausePopupUI::UpdateImg() const {
    const SoundManager& sound = SoundManager::Instance();
    // The "push" pictures stand for a muted channel, the "normal" ones for an audible one.
    Owner()
        .Get<Sprite>("Center/BtnBGM/Icon")
        .SetName(sound.bgmMute ? "icon_music_push" : "icon_music_normal");
    Owner()
        .Get<Sprite>("Center/BtnWave/Icon")
        .SetName(sound.bEffectWaveMute ? "icon_effect_push" : "icon_effect_normal");
}

void PausePopupUI::OnClick(Object& oObject) {
    const std::string& button = oObject.Name();
    if (button == "BtnX" || button == "BtnClose")
        Resume();
    else if (button == "BtnRetry")
        Retry();
    else if (button == "BtnList")
        GoToLobby();
    else if (button == "BtnBGM")
        SoundManager::Instance().ToggleBGMMute();
    else if (button == "BtnWave")
        SoundManager::Instance().ToggleEffectMute();
    // Runs after every click, so a switch that was just toggled shows its new state at once.
    UpdateImg();
}

void PausePopupUI::Resume() {
    Close([this] { CB_Close(); });
    // The scale goes back to 1 on each way out; without this the game would stay frozen behind the
    // closed drawer.
    GetWorld().Time().SetScale(1);
}

void PausePopupUI::Retry() {
    GameManager& game = GameManager::Instance();
    if (game.mFieldUI->IsOpenSkillUI())
        game.mFieldUI->DisableButton();
    LogAppEvent("c_scene_repaly", {game.miStageNo, "retry"});
    game.CB_ResultUI_Retry();
    Resume();
}

void PausePopupUI::GoToLobby() {
    GameManager& game = GameManager::Instance();
    game.bActivateTwinkle = false;
    EffectManager::Instance().OffAllEffect();
    game.CB_ResultUI_GoLobby();
    Resume();
}

/// In real time, since an advert or another pause may stop the game again before the drawer is out.
void PausePopupUI::CB_Close() const {
    GameManager& game = GameManager::Instance();
    game.IsShowPausePopup = false;
    Panel& panel = Owner().Get<Panel>();
    // The slide-in takes a full second, so a quick close can catch it still running; left alone,
    // it would pull the drawer back while the slide-out pushes it away.
    tween::Cancel(Owner());
    tween::MoveLocalX(Owner(), kSlideOutTo, kSlideOutSeconds).InRealTime();
    tween::Value(Owner(), 1, 0, kSlideOutSeconds, [&panel](float alpha) {
        panel.SetAlpha(alpha);
    }).InRealTime();
    // The timer sits on the manager's object, apart from the drawer's own tweens, and hides the
    // popup once the 0.2 second slide and fade are over.
    tween::After(game.Owner(), kSlideOutSeconds, [&game] { game.HidePopup(false); }).InRealTime();
}

} // namespace orlivane
