/*
 * Draws one stage of the lobby list and starts that stage when it is clicked. UpdateData stores
 * the data before it draws, since the drawing methods and ClickItem all read the stored copy, and
 * a click thus acts on the stage drawn last.
 */
#include "screens/lobby/StageItem.h"

#include "board/view/SpriteNames.h"
#include "core/services/AdmobManager.h"
#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/GameManager.h"
#include "screens/lobby/LobbyUI.h"

namespace orlivane {

namespace {

constexpr int kStars = 3;
constexpr Color kWhite;

} // namespace

void StageItem::OnCreate() {
    Owner().Get<Collider>().onClick = [this](Object&) { ClickItem(); };
}

void StageItem::UpdateData(const StageItemData& CellData) {
    mStageItemData = CellData;
    DrawMedallion();
    DrawNumber();
    DrawGoal();
    DrawStars();
}

void StageItem::DrawMedallion() const {
    // The stage after the last cleared one is the current one: 12 at a clear level of 11.
    const bool isCurrent = mStageItemData.miNo == GameManager::Instance().iClearLevel() + 1;
    const char* open = isCurrent ? "StageItem_Now" : "StageItem_Icon";
    Owner().Get<Sprite>("Back").SetName(mStageItemData.mbLock ? "StageItem_Lock" : open);
    Owner().Child("Radiance").SetActive(isCurrent);
    Owner().Get<Tweener>().SetEnabled(isCurrent);
    // A medallion that showed the current stage before may have been left at another scale by its
    // tweener.
    Owner().SetLocalScale(1);
}

void StageItem::DrawNumber() const {
    Label& number = Owner().Get<Label>("No");
    number.SetNumber(mStageItemData.miNo);
    number.Style().top = mStageItemData.mbLock ? Constant::StageNoTopGradiant : kWhite;
    number.Style().bottom = mStageItemData.mbLock ? kWhite : Constant::StageTopGradiant;
}

void StageItem::DrawGoal() const {
    const GameManager& game = GameManager::Instance();
    // The icon stands for the first goal of the stage's first map, so a listed stage needs an
    // entry in the table with at least one map and one goal.
    const MapData& firstMap = *game.mMapTable->Get(game.mStageTable->Get(mStageItemData.miNo)->mMapName[0]);
    Owner()
        .Get<Sprite>("MissionIcon")
        .SetName(GoalIconName(firstMap.m_ListMissionType[0], firstMap.miM_Value[0]));
    Owner().Child("MissionIcon/Cover").SetActive(mStageItemData.mbLock);
}

void StageItem::DrawStars() const {
    Object& stars = Owner().Child("Stars");
    stars.SetActive(!mStageItemData.mbLock);
    // Sets all three, as a reused medallion may still show another stage's stars. Two stars give
    // on, on, off.
    for (int star = 0; star < kStars; ++star)
        stars.ChildAt(star).SetActive(star < mStageItemData.miStarNum);
}

void StageItem::ClickItem() const {
    GameManager& game = GameManager::Instance();
    if (mStageItemData.mbLock || game.bAttendPopUpShow || game.IsSceneLoading())
        return;
    LogAppEvent("c_scene_stage", {"Scene_Lobby", mStageItemData.miNo});
    PlaySound(eSoundType::level_start);
    // LoadGame is given no stage, so the choice has to be in GameManager before the call.
    game.miStageNo = mStageItemData.miNo;
    AdmobManager& adverts = AdmobManager::Instance();
    adverts.SetSTAGEPLAYCNT(adverts.STAGEPLAYCNT() + 1);
    // Ends a coin banner in mid-slide before the lobby is left, and counts its coins as seen.
    game.Lobby()->OnCompleteGoldPopupMove();
    game.LoadGame();
}

} // namespace orlivane
