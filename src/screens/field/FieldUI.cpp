/*
 * Joins the board, the game manager and the parts of the in-game screen. OnCreate builds the parts
 * and registers the screen, OnStart binds the buttons, and StartStage then runs for each stage: it
 * clears the last one, builds the new one and resets the parts from it. What the board announces
 * is passed on to a part or to a popup of the game manager. The player's input passes through a
 * few shared tests, with IsInPlay at their root, before it reaches the swipe, the boosters or the
 * adverts.
 */
#include "screens/field/FieldUI.h"

#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "screens/GameManager.h"
#include "screens/field/AdvertOffers.h"
#include "screens/field/Banner.h"
#include "screens/field/BoosterBar.h"
#include "screens/field/Character.h"
#include "screens/field/ClearLogo.h"
#include "screens/field/GoalList.h"
#include "screens/field/GoalPopup.h"
#include "screens/field/Hud.h"
#include "screens/field/MapView.h"
#include "screens/field/StageEvents.h"
#include "screens/field/Swipe.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

// The values of a map's miSkillDisableCheck
constexpr int kWithoutAdvert = 1;
constexpr int kWithoutBoosters = 2;

GameManager& Game() {
    return GameManager::Instance();
}

BoardProps FindProps(const Object& screen) {
    BoardProps props{
        .mCenterObj = &screen.Child("Center"),
        .mCellListObj = &screen.Child("Center/Block/List/CellList"),
        .mBlockListObj = &screen.Child("Center/Block/List/BlockList"),
        .Trans_Orb_Effect = &screen.Child("CharacterPanel/Effect/EffectPos"),
        .Obj_Aura_Charge = &screen.Child("CharacterPanel/Effect/aura_charge"),
        .Obj_Aura_Active = &screen.Child("CharacterPanel/Effect/aura_active"),
        .ColorBomb02_WaitingEffect = &screen.Child("ColorBomb02Effect/ColorBomb02_WaitingParticle"),
        .ColorBomb02_AfterEffect = &screen.Child("ColorBomb02Effect/ColorBomb02_AfterParticle"),
        .MagicCarpet_H = &screen.Child("BoosterPanel/magic_carpet_h"),
        .MagicCarpet_V = &screen.Child("BoosterPanel/magic_carpet_v"),
    };
    // The points are named from 1, so StartPoint1 fills place 0.
    for (int panel = 0; Object * &point : props.mStartPoint)
        point = &screen.Child(fmt::format("StartPoint/StartPoint{}", ++panel));
    return props;
}

} // namespace

struct FieldUI::Parts {
    explicit Parts(FieldUI& field) : screen(field.Owner()), goalPopup(screen.Child("GoalPush"), field) {}

    // Declared first, because members are initialised in the order of declaration and most of
    // those below take it.
    Object& screen;
    GoalPopup goalPopup;
    Hud hud{screen};
    GoalList goals{screen.Child("Top/TopBar/Mission/Grid")};
    Banner banner{screen.Child("Shuffle")};
    ClearLogo clearLogo{screen.Child("ClearLogo")};
    Character character{screen.Child("CharacterPanel/Character")};
    MapView mapView{screen.Child("Center")};
    BoosterBar boosters{screen};
    AdvertOffers offers{screen};
    Swipe swipe;
};

// Defined here and not in the header because destroying the unique_ptr needs the complete Parts.
FieldUI::FieldUI() = default;
FieldUI::~FieldUI() = default;

// The life of the screen and its stages

void FieldUI::OnCreate() {
    GameManager& game = Game();
    if (game.mbApplicationStart) {
        // The properties and parts must be there before the game gets hold of the screen, for the
        // calls from outside go through mParts without a check.
        mProps = FindProps(Owner());
        mParts = std::make_unique<Parts>(*this);
        game.mFieldUI = *this;
        game.InitField(*this);
        // Kept for the end of the tutorial: the focus returns to this screen first, and then the
        // goals are shown as in a stage without one.
        game.Init_Tutorial([this] {
            CB_CloseTutorial();
            ShowMission();
        });
        game.FocusScreen(Owner());
    } else {
        game.ApplicationStart();
    }
    UIContainer::OnCreate();
}

void FieldUI::OnStart() {
    // Without parts OnCreate has handed over to ApplicationStart, and there is no stage to start.
    if (!mParts)
        return;
    SetBtnObject(Owner().Child("SkillPopup/SkillPopupCloseBtn"));
    SetBtnObject(Owner().Child("Fade"));
    SetChildBtn(Owner().Child("Top"));
    SetChildBtn(Owner().Child("Bottom"));
    StartStage();
}

/// The stage may be left while it is being celebrated.
void FieldUI::OnDestroy() {
    SoundManager::Instance().StopLoopEffectSound();
}

void FieldUI::StartStage() {
    GameManager& game = Game();
    LogStageEvent("StagePlay");
    LogAppEvent("i_scene_play", {game.miStageNo});
    // Whatever the last stage left showing is put away before the board is built again.
    ClearLastStage();
    SoundManager::Instance().PlayRandomBGM();

    // Comes before the resets below, which read the new map and the goals that the board now has.
    game.BuildStage(*this);
    const int without = game.mCurMapData->miSkillDisableCheck;
    mParts->mapView.ShowFirstMap();
    mParts->boosters.Reset(without != kWithoutBoosters);
    // A value of 1 takes away the special block alone, and 2 takes away both it and the boosters.
    // With any other value both stay.
    mParts->offers.SetSpecialBlockForAD(without != kWithoutAdvert && without != kWithoutBoosters);
    mParts->goals.SettingMissionText();
    mParts->hud.Reset();
    // The goals are not skipped: the callback given to Init_Tutorial shows them when the tutorial
    // closes.
    if (game.CheckTutorial())
        game.StartTutorial();
    else
        ShowMission();
}

/// A pause can come over anything, and so can its retry.
void FieldUI::ClearLastStage() {
    Game().FocusScreen(Owner());
    SoundManager::Instance().StopLoopEffectSound();
    mParts->goalPopup.Hide();
    mParts->banner.Hide();
    mParts->clearLogo.Hide();
    mParts->character.Idle();
    mParts->swipe.End();
}

void FieldUI::ShowMission() {
    mParts->goalPopup.ShowMission();
}

void FieldUI::CB_CloseTutorial() {
    bShowMission = false;
    Game().mbEnableBackKey = true;
    // Emptied before the push, so that this screen is the one entry left.
    Game().ClearUIFocusStack();
    Game().PushUIFocus(Owner());
}

// What the board announces

void FieldUI::UpdateText() {
    mParts->hud.UpdateText();
}

void FieldUI::TintMoveCount(Color color) {
    mParts->hud.TintMoveCount(color);
}

void FieldUI::UpdateMissionText(int slot, int adjust) {
    mParts->goals.UpdateMissionText(slot, adjust);
}

void FieldUI::SettingMissionClear(int slot) {
    mParts->goals.SettingMissionClear(slot);
}

Vec2 FieldUI::GetGoalPositionByMissionIndex(int slot) const {
    return mParts->goals.GetGoalPositionByMissionIndex(slot);
}

void FieldUI::PlayCharacterAni(std::string_view clipName, bool loop) {
    mParts->character.PlayCharacterAni(clipName, loop);
}

void FieldUI::DisableButton() {
    mParts->boosters.DisableButton();
}

void FieldUI::ShowShuffle(bool isShufflePopup) {
    mParts->banner.ShowShuffle(isShufflePopup);
}

void FieldUI::MapMove() {
    // Building the list anew also brings its counts back in line with the board's remainders.
    mParts->goals.SettingMissionText();
    mParts->mapView.MapMove();
}

void FieldUI::ShowStageClear() {
    mParts->clearLogo.ClearLogoProgress();
    PlaySound(eSoundType::StageClear_ClearLogo);
    SoundManager::Instance().StopBGM();
    // This sound and the cheer below both loop. ClearLastStage ends the two of them, and OnDestroy
    // stops the sound if the screen goes first.
    SoundManager::Instance().PlayLoopEffectSound(eSoundType::Fever);
    PlayCharacterAni(kBigCheer, true);
}

void FieldUI::ShowNoMovesPopup() {
    Game().ShowNoMovesPopup();
}

void FieldUI::ShowDeadEndPopup() {
    Game().ShowDeadEndPopup();
}

void FieldUI::ShowStageResult() {
    Game().ShowResultPopup();
}

// The player

bool FieldUI::IsOpenSkillUI() const {
    return mParts->boosters.HasSelection();
}

bool FieldUI::IsPlayerBusy() const {
    // An open popup counts as busy too, since it takes the focus from this screen.
    return mParts->swipe.IsHeld() || IsOpenSkillUI() || !HasFocus();
}

bool FieldUI::IsInPlay() const {
    // The common ground of the tests below. The state alone is not enough: the goals may still be
    // showing, the stage may be complete, or the scene may be on its way out.
    const GameManager& game = Game();
    return game.mGameState == GameState::InputWait && !game.mbStageComplete && !bShowMission &&
           !game.IsSceneLoading();
}

bool FieldUI::AcceptsSwipe() const {
    return IsInPlay() && !Game().mIsProgressMissionIndicate && !mParts->banner.IsShowing() &&
           !IsOpenSkillUI() && !mParts->boosters.isSkillActive();
}

bool FieldUI::AwaitsPlayer() const {
    // A selected booster needs its own test, because AcceptsSwipe is false for as long as one is
    // selected.
    return IsOpenSkillUI() ? IsInPlay() && !mParts->boosters.isSkillActive()
                           : AcceptsSwipe() && Game().AwaitsMove();
}

bool FieldUI::CheckInputException() const {
    // A selected booster is no obstacle here, unlike in AcceptsSwipe, so that its button can put
    // it back or another can take its place.
    return !IsInPlay() || Game().mbAllBlockCreateCheck || mParts->banner.IsShowing() ||
           mParts->boosters.isSkillActive();
}

void FieldUI::OnDragStart(Object& oObject) {
    if (!AcceptsSwipe())
        return;
    Game().HintClear(true);
    // BindBlock is what makes an object draggable, so a block's data can be expected on it.
    mParts->swipe.Begin(oObject.Get<BlockData>());
}

/// A popup that comes up under a finger takes the drag from the board, as it takes any touch over it.
void FieldUI::OnDrag(Object& /*oObject*/, Vec2 delta) {
    if (HasFocus())
        mParts->swipe.Move(delta);
    else
        mParts->swipe.End();
}

/// Hints go on even if nothing came of the drag, for it is their search that shuffles a board without moves.
void FieldUI::OnDragEnd(Object& /*oObject*/) {
    mParts->swipe.End();
    // With a booster selected or a blow in flight the pause stays. DisableButton settles it again
    // when the booster is put back.
    if (!IsOpenSkillUI() && !mParts->boosters.isSkillActive())
        Game().mbHintPause = false;
}

/// On the touch, and not again as it lifts, so that a refusal is given once.
void FieldUI::OnPress(Object& oObject, bool isDown) {
    if (IsInPlay() && isDown)
        mParts->boosters.UseOn(oObject);
}

void FieldUI::OnClick(Object& oObject) {
    if (Game().IsSceneLoading())
        return;
    const std::string& name = oObject.Name();
    // Tested before CheckInputException, so that the panel can be closed even while a banner
    // crosses the board or a blow is in flight.
    if (name == "SkillPopupCloseBtn" || name == "Fade")
        return DisableButton();
    if (CheckInputException())
        return;
    if (name == "BtnOption")
        Pause();
    else if (name == "BtnAD")
        mParts->offers.OnClickADBtn();
    else if (name == "ADPushBtn")
        mParts->offers.OnClickADPushBtn();
    else if (const std::optional<BtnSkill> booster = mParts->boosters.BoosterOf(oObject))
        mParts->boosters.Choose(*booster);
}

void FieldUI::OnBackKey() {
    if (IsInPlay())
        IsOpenSkillUI() ? DisableButton() : Pause();
}

void FieldUI::Pause() const {
    Game().StopTwinkleProgress();
    Game().ShowPausePopup();
}

} // namespace orlivane
