/*
 * Carries a booster from its button to the board. A tap goes to Choose, which selects it, puts it
 * back or opens the shop; a touch on the board goes to UseOn, which tests the cell and sets the
 * booster off. mSelected holds the choice and mBlow the pick axe's running routine. The two are
 * independent, so a blow in flight blocks further use even when nothing is selected.
 */
#include "screens/field/BoosterBar.h"

#include "core/effects/EffectManager.h"
#include "core/services/Events.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Screen.h"
#include "engine/motion/Tween.h"
#include "screens/GameManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kPrices[] = {Constant::PRICE_BUY_ITEM_1, Constant::PRICE_BUY_ITEM_2,
                           Constant::PRICE_BUY_ITEM_3};
constexpr int kBoostersInPack = 3;

constexpr float kFingerRise = 1000;
constexpr float kFingerRiseSeconds = 0.6f;
// From the touch
constexpr float kSoundTime = 0.1f;
constexpr float kPushTime = 0.8f;
constexpr float kBlowTime = 1;

bool AreAllBagsCollected() {
    const Board& board = Board::Instance();
    const int slot = board.GetMissionIndexByMissionType(MissionType::Bag);
    // A stage without a bag goal gives false here, so its bags still yield to the pick axe.
    return slot != Goals::kNoSlot && board.IsGoalMet(slot);
}

// The tile decides before the block on it does. Where there is no tile, the pick axe needs a
// block, and that block must not be an artifact.
bool YieldsToPickAxe(const CellData& cell, const BlockData* block) {
    switch (cell.mFType) {
    case TileType::Torch_On: return false;
    case TileType::Bag: return !AreAllBagsCollected();
    case TileType::None: return block && !IsArtifact(block->mType);
    default: return true;
    }
}

bool CanUse(BtnSkill booster, const CellData& cell, const BlockData* block) {
    if (cell.IsExtendCell())
        return false;
    if (booster == BtnSkill::Item1)
        return YieldsToPickAxe(cell, block);
    // The test for a block also covers UseOn, which dereferences the block for Item3. Item2 needs
    // no block at all.
    return booster == BtnSkill::Item2 || (block && IsGem(block->mType));
}

void OpenShop(BtnSkill booster) {
    // The index counts from 0 and the text keys from 1, so index 0 asks for I1Explanation.
    const int index = BoosterIndex(booster);
    GameManager::Instance().ShowSkillShopPopup(BoosterIcon(booster), fmt::format("I{}Explanation", index + 1),
                                               booster, kPrices[index], kBoostersInPack);
}

} // namespace

BoosterBar::BoosterBar(Object& screen)
    : mPanel(screen.Child("SkillPopup"), screen.Child("Fade")),
      mBar(screen.Child("Bottom/Bar")),
      BoostFingerObj(screen.Child("BoosterPanel/boost_finger")) {
    for (int number = 0; Object * &button : mSkillBtnObj)
        button = &screen.Child(fmt::format("Bottom/BtnItem{}", ++number));
}

void BoosterBar::Reset(bool available) {
    // Asked first because DisableButton plays the closing sound and brings back the banner advert,
    // which would be out of place with no panel open.
    if (mSelected)
        DisableButton();
    BoostFingerObj.SetActive(false);
    mBar.SetActive(available);
    for (Object* button : mSkillBtnObj)
        button->SetActive(available);
}

std::optional<BtnSkill> BoosterBar::BoosterOf(const Object& button) const {
    const auto found = std::ranges::find(mSkillBtnObj, &button);
    if (found == mSkillBtnObj.end())
        return {};
    // The place in the array is the enumerator, so BtnSkill must count from 0 in the order of the
    // buttons.
    return static_cast<BtnSkill>(found - mSkillBtnObj.begin());
}

void BoosterBar::Choose(BtnSkill booster) {
    if (mSelected == booster)
        DisableButton();
    else if (GameManager::Instance().GetItemNum(BoosterIndex(booster)) < 1)
        OpenShop(booster);
    else
        PlayButton(booster);
}

void BoosterBar::PlayButton(BtnSkill booster) {
    // Putting back the former choice starts the panel sliding away; ShowSkillPopup below cancels
    // that slide and brings it in again.
    DisableButton();
    Board::Instance().HintClear(true);
    mPanel.ShowSkillPopup(BoosterIndex(booster));
    mSelected = booster;
    MarkSelection();
}

void BoosterBar::DisableButton() {
    // The search for a hint could shuffle or fail the board under a blow that is yet to land.
    Board::Instance().mbHintPause = isSkillActive();
    mPanel.HideSkillPopup();
    mSelected.reset();
    MarkSelection();
}

void BoosterBar::MarkSelection() const {
    // Each button here has a booster, so with nothing selected no comparison holds and every mark
    // goes off.
    for (Object* button : mSkillBtnObj)
        button->Child("Selected").SetActive(BoosterOf(*button) == mSelected);
}

void BoosterBar::UseOn(Object& touched) {
    GameManager& game = GameManager::Instance();
    if (!mSelected || isSkillActive() || game.mGameState != GameState::InputWait)
        return;
    // A touch can land on a block or on a bare cell. A block leads to the cell it stands on, and
    // without a cell there is nothing to aim at.
    BlockData* block = touched.TryGet<BlockData>();
    CellData* cell = block ? block->Cell() : touched.TryGet<CellData>();
    if (!cell)
        return;
    if (!CanUse(*mSelected, *cell, block)) {
        mPanel.Refuse();
        return;
    }

    const int index = BoosterIndex(*mSelected);
    LogAppEvent("c_item_use", {"scene_game", std::to_string(game.miStageNo), BoosterEventName(*mSelected)});
    switch (*mSelected) {
    // The handle is kept so that isSkillActive turns away another use until the blow has landed.
    case BtnSkill::Item1: mBlow = game.Run(SwingPickAxe(*cell)); break;
    case BtnSkill::Item2: game.Skill_LineBomb(*cell, index); break;
    case BtnSkill::Item3: game.Skill_RainbowBomb(*block, index); break;
    }
}

// The routine keeps the reference across its waits, so the cell must live until the blow lands.
Routine BoosterBar::SwingPickAxe(const CellData& cell) {
    const auto showPushing = [this](bool pushing) {
        BoostFingerObj.Child("Idle").SetActive(!pushing);
        BoostFingerObj.Child("Push").SetActive(pushing);
    };
    const Vec2 spot = cell.WorldPosition();
    BoostFingerObj.SetWorldPosition(spot - Vec2{0, kFingerRise * screen::kUiScale});
    BoostFingerObj.SetActive(true);
    showPushing(false);
    tween::MoveY(BoostFingerObj, spot.y, kFingerRiseSeconds);

    co_await Seconds(kSoundTime);
    PlaySound(eSoundType::Stage_Pickaxe);
    // The times count from the touch, so the waits are their differences: 0.1, 0.7 and 0.2
    // seconds, one second in all. The finger arrives after 0.6 and rests a little before it
    // pushes.
    co_await Seconds(kPushTime - kSoundTime);
    showPushing(true);
    EffectManager::Instance().AddFingerEffect(spot, 1);
    co_await Seconds(kBlowTime - kPushTime);

    BoostFingerObj.SetActive(false);
    // Cleared before the board is struck, so that a DisableButton called in answer finds no blow
    // in flight and lets hints go on.
    mBlow = nullptr;
    if (!GameManager::Instance().IsSceneLoading()) // a stage that is being left is not worth an item
        Board::Instance().Skill_Pang(cell.miIdx, BoosterIndex(BtnSkill::Item1));
}

} // namespace orlivane
