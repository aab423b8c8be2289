/*
 * Presents the goals at the start of a stage and then hands the board to the player. ShowMission
 * blocks the back key, raises bShowMission and starts Play, which moves the panel through and ends
 * in OpenBoard. Hide alone puts the panel back without opening the board.
 */
#include "screens/field/GoalPopup.h"

#include "core/links/FieldScreen.h"
#include "core/services/AdmobManager.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "screens/GameManager.h"
#include "screens/field/GoalIcons.h"

namespace orlivane {

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kBounceSeconds = 0.05f;
constexpr float kHoldSeconds = 2;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kBounce = 50;
constexpr float kBelowScreen = -1300;

} // namespace

GoalPopup::GoalPopup(Object& panel, FieldScreen& screen)
    : mPanel(panel),
      mTouchArea(panel.Get<Collider>()),
      mScreen(screen),
      mRestPosition(panel.LocalPosition()) {
    mTouchArea.onClick = [this](Object&) { OnClickGoalPush(); };
}

void GoalPopup::ShowMission() {
    // Puts the panel back at its starting place for a replay. It also lowers bShowMission, so the
    // flag is raised after it.
    Hide();
    mScreen.bShowMission = true;
    mPanel.SetActive(true);
    PlaySound(eSoundType::Open_MissionPopup);
    ListGoals(mPanel.Child("Grid"), "Prefabs/UI/Goal", [](Object& entry, int slot) {
        entry.Get<Label>("Label").SetNumber(Board::Instance().GetGoalRemainder(slot));
    });
    GameManager::Instance().mbEnableBackKey = false;
    GameManager::Instance().PopupFadeOn();
    mPanel.Start(Play());
}

// Without a tap this takes 0.5 + 0.05 + 2 + 0.05 + 0.05 + 0.5 = 3.15 seconds.
Routine GoalPopup::Play() {
    co_await tween::MoveLocalY(mPanel, 0, kSlideSeconds);
    co_await tween::MoveLocalY(mPanel, kBounce, kBounceSeconds);
    AdmobManager::Instance().ShowBannerAD();
    AdmobManager::Instance().RequestNativeAd();

    // Touches count during the hold alone, so a tap cannot cut the slides in or out.
    mTouchArea.SetEnabled(true);
    // The hold is the delay of this move, which is why finishing the panel's tween on a tap sends
    // the routine straight on to the way out.
    co_await tween::MoveLocalY(mPanel, 0, kBounceSeconds).Delayed(kHoldSeconds);
    mTouchArea.SetEnabled(false);

    co_await tween::MoveLocalY(mPanel, -kBounce, kBounceSeconds);
    co_await tween::MoveLocalY(mPanel, kBelowScreen, kSlideSeconds);
    Hide();
    OpenBoard();
}

/// Cuts the hold short.
void GoalPopup::OnClickGoalPush() const {
    tween::Finish(mPanel);
    mScreen.bShowMission = false;
}

void GoalPopup::Hide() const {
    tween::Cancel(mPanel);
    mTouchArea.SetEnabled(false);
    mPanel.SetLocalPosition(mRestPosition);
    mPanel.SetActive(false);
    mScreen.bShowMission = false;
}

void GoalPopup::OpenBoard() const {
    GameManager& game = GameManager::Instance();
    if (!game.IsSceneLoading())
        game.ActivateFadeOut(kFadeOutSeconds);
    game.PopupFadeOff();
    game.mbEnableBackKey = true;
    // IsInPlay in FieldUI asks for this state, so it is set once the panel is gone.
    game.mGameState = GameState::InputWait;
}

} // namespace orlivane
