#include "tutorial/TutorialPopupUI.h"

#include "core/GameCore.h"
#include "core/effects/EffectManager.h"
#include "core/text/LM.h"
#include "engine/base/Notify.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "tutorial/topics/Topics.h"

namespace orlivane {

namespace {

constexpr float kOpeningSeconds = 0.3f;
/// Just above the popup's own panels.
constexpr int kEffectDepth = 55;

Panel& EffectPanel() {
    return GameCore::Instance().mPoolEffectList->Get<Panel>();
}

} // namespace

void TutorialPopupUI::OnCreate() {
    mBoard.emplace(Owner().Child("CellBlockPanel"));
    SetBtnObject(Owner().Child("BtnCheck"));
    UIContainer::OnCreate();
}

void TutorialPopupUI::OnEnable() {
    GameCore::Instance().isTutorialProgress = true;
    mBoardEffectDepth = EffectPanel().Depth();
    mBoardEffectClip = EffectPanel().Clip();
    EffectPanel().SetDepth(kEffectDepth);
    ClipEffectsToBoard();
}

/// Here and not in the close, because the scene may be left while the popup is open.
void TutorialPopupUI::OnDisable() {
    GameCore::Instance().isTutorialProgress = false;
    EffectPanel().SetDepth(mBoardEffectDepth);
    EffectPanel().SetClip(mBoardEffectClip);
}

void TutorialPopupUI::Show() {
    const int stage = GameCore::Instance().miStageNo;
    ShowInit(kDim, false);
    SettingTutorialLocalization(stage);
    mBoard->Stop(); // a retry from the pause popup finds the last film still playing
    SettingTutorialByStageIndex(stage);
    tween::After(mBoard->Root(), kOpeningSeconds, [this] { mBoard->bProgressTutorial = true; });
}

void TutorialPopupUI::Step() {
    ClipEffectsToBoard();
    if (!mBoard->bProgressTutorial)
        return;
    const int stage = GameCore::Instance().miStageNo;
    SettingTutorialByStageIndex(stage);
    ProgressTutorialByStageIndex(stage);
}

/// The pooled blasts would spill over the popup's frame. They take the window of the demonstration board's
/// own blasts, again in each step, since the popup springs open and shut around it.
void TutorialPopupUI::ClipEffectsToBoard() const {
    const Panel& window = Owner().Get<Panel>("CellBlockPanel/List_PangBlock");
    const Rect inWorld = window.Owner().WorldTransform().Bounds(*window.Clip());
    Panel& effects = EffectPanel();
    effects.SetClip(effects.Owner().WorldTransform().Inverse().Bounds(inWorld));
}

void TutorialPopupUI::SettingTutorialLocalization(int stage) const {
    SetText("BtnCheck/CheckLabel", LM::GetMsg("Confirm_Tutorial_Popup"));
    SetText("Disc/DiscLabel", LM::GetMsg("Tutorial " + std::to_string(stage)));
}

void TutorialPopupUI::SettingTutorialByStageIndex(int stage) {
    mBoard->Reset();
    if (const film::Topic* topic = film::TopicOf(stage))
        for (const film::Step& step : topic->layout())
            step(*mBoard);
}

void TutorialPopupUI::ProgressTutorialByStageIndex(int stage) {
    mBoard->bProgressTutorial = false;
    if (const film::Topic* topic = film::TopicOf(stage))
        for (const film::Cue& cue : topic->film())
            tween::After(mBoard->Root(), cue.time, [this, step = cue.step] { step(*mBoard); });
}

void TutorialPopupUI::ClosePopup() {
    CB_Close();
    GetWorld().Time().SetScale(1);
}

void TutorialPopupUI::CB_Close() {
    GetWorld().AllTweens().CancelAll();
    EffectManager::Instance().OffAllEffect();
    mBoard->Stop();
    GameCore::Instance().PopUIFocus();
    Owner().SetActive(false);
    Notify(onClosed);
}

} // namespace orlivane
