#include "board/turn/Turn.h"

#include "board/Board.h"
#include "core/GameCore.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

constexpr int kFewMoves = 5;
constexpr Color kFewMovesTint{0.815f, 0.258f, 0.258f};

} // namespace

void Turn::StepGameState() {
    switch (mGameState) {
    case GameState::InputWait: return StepInputWait();
    case GameState::DragWait: return StepDragWait();
    case GameState::DragBackWait: return StepDragBackWait();
    case GameState::BlockWait: return StepBlockWait();
    case GameState::Matching: return StepMatching();
    default: return;
    }
}

void Turn::StepInputWait() {
    CheckMissionState();
    FewMovePopupCheck();
    mBoard->ProgressTwinkleBlock();
}

void Turn::StepDragWait() {
    if (mBoard->miDragMove > 0)
        return;
    mBoard->mbInfectionCheck = false;
    mGameState = GameState::BlockWait;
    if (mBoard->mSPang != SPangType::None) {
        mBoard->SetSBlockPangData();
    } else {
        mBoard->CheckMatch();
        if (mBoard->CheckBlockStateWait()) {
            mBoard->mbInfectionCheck = true;
            mBoard->SwapBack();
            mGameState = GameState::DragBackWait;
        }
    }
    mBoard->ForgetSwap();
}

void Turn::StepDragBackWait() {
    if (mBoard->miDragMove > 0)
        return;
    mGameState = GameState::InputWait;
    mBoard->SetAllBlockState(BlockState::Wait);
    mBoard->HintClear(false);
}

void Turn::StepBlockWait() {
    mBoard->HintClear(false);
    mBoard->SetAllBlockState(BlockState::CheckMove);
    mBoard->FeedStarvedChains();
    if (mBoard->CheckBlockSideWait())
        return;
    mBoard->SettingEmptyCell();
    mGameState = GameState::Matching;
}

void Turn::StepMatching() {
    if (mBoard->bProgressConveyer)
        return;
    mBoard->CheckMatch();
    if (!mBoard->CheckBlockStateWait() || mBoard->CheckBlockSideWait()) {
        mGameState = GameState::BlockWait;
        return;
    }
    mBoard->SetAllBlockState(BlockState::Wait);
    const bool conveys = mBoard->IsConveyerStage && !mBoard->mbStageComplete && !mbSkillActivated;
    if (conveys && !std::exchange(bEndConveyerCheck, true))
        mBoard->ConvayerCheck();
    else if (!IsLastMoveAwaitingIcons())
        EndTurn();
}

/// The goals are judged as the turn ends, and with no move to follow, that verdict is the last. So a last
/// move that leaves a goal open waits for the icons still on their way, whose points may meet a score goal.
bool Turn::IsLastMoveAwaitingIcons() const {
    const int movesAfter = UsesMove() ? miMoveCount - 1 : miMoveCount;
    return movesAfter <= 0 && !mBoard->mbStageComplete && mBoard->IsIconInFlight() && !mBoard->AreGoalsMet();
}

void Turn::EndTurn() {
    UpdateMission_Progress();
    for (BlockData* block : mBoard->Blocks())
        block->mSlidFrom.reset();
    mbCheckMission = bEndConveyerCheck = mbSkillActivated = bShuffleCheck = false;
    mGameState = GameState::InputWait;
    // At once, or a finger that is already dragging could slip in a move before the goals are judged.
    StepInputWait();
}

bool Turn::UsesMove() const {
    return !mbSkillActivated && !bShuffleCheck;
}

void Turn::UpdateMission_Progress() {
    if (!UsesMove())
        return mBoard->ResetComboLight();
    miMoveCount = std::max(miMoveCount - 1, 0);
    ++logMoveCount;
    mBoard->Screen().UpdateText();
    mBoard->GimmickCheck();
}

/// A stage that is being left stands as it was when the player chose to leave: a last move that ends under
/// the fade would otherwise show the clear logo of a win that goes with the stage, or offer more moves.
void Turn::CheckMissionState() {
    if (mBoard->Screen().IsShowingMission() || GameCore::Instance().IsSceneLoading())
        return;
    if (mBoard->mbStageComplete)
        return mBoard->StepStageComplete();
    mBoard->SpreadCovers();
    if (!std::exchange(mbCheckMission, true) || AreGoalsMetSinceJudged())
        JudgeGoals();
    else
        mBoard->StepHint();
}

/// An icon that lands after the goals were judged may bring the points that meet the last of them. A board at
/// rest is then judged again, so that the stage ends without another move: but not under a finger, whose drag
/// could still become a swap, nor under the few-moves banner, whose end has the goals judged anyway.
bool Turn::AreGoalsMetSinceJudged() const {
    return mBoard->mbAllBlockCreateCheck && !bShowFewMoveUI && !mBoard->Screen().IsPlayerBusy();
}

void Turn::JudgeGoals() {
    // With no move left the verdict is the last, and it waits for the icons still on their way, whose points
    // may yet meet a score goal; each step judges again until they are in.
    if (miMoveCount == 0 && mBoard->IsIconInFlight() && !mBoard->AreGoalsMet()) {
        mbCheckMission = false;
        return;
    }
    bool allMet = true;
    for (int slot = 0; slot < Goals::GetMissionTypeCnt(); ++slot) {
        if (mBoard->GetMissionType(slot) == MissionType::None)
            continue;
        const Ret_Mission verdict = mBoard->CheckMission(slot);
        if (verdict == Ret_Mission::Fail) {
            mGameState = GameState::ResultFail;
            return mBoard->Screen().ShowNoMovesPopup();
        }
        // No icon flies to a score goal, so nothing else may come to tick it.
        if (verdict == Ret_Mission::Clear && mBoard->GetMissionType(slot) == MissionType::Score)
            mBoard->Screen().SettingMissionClear(slot);
        allMet &= verdict == Ret_Mission::Clear;
    }
    if (!allMet)
        mBoard->mbAllBlockCreateCheck = false; // a bubble may have brought a slate back
    else if (mBoard->miCurFieldMapsIndex + 1 < std::ssize(mBoard->Maps()))
        MoveToNextMap();
    else {
        // Every goal is met, whether or not an icon saw it: none flies to a score goal. The finale's refills
        // then draw from all six colours, as after any other last goal, rather than cascade on in the map's
        // few.
        mBoard->mbAllBlockCreateCheck = true;
        mBoard->CompleteStage();
    }
}

void Turn::MoveToNextMap() {
    mGameState = GameState::MapMove;
    ++mBoard->miCurFieldMapsIndex;
    mBoard->mbAllBlockCreateCheck = false;
    mBoard->ResetShuffleCount();
    mBoard->SettingCellOutLine();
    mBoard->Screen().MapMove();
}

void Turn::EndMapMove() {
    if (mGameState != GameState::MapMove)
        return;
    mGameState = GameState::InputWait;
    // At once, or the board would ask for a move in this step and refuse the drag in the next.
    mBoard->SpreadCovers();
    // The goals of the new map wait for the next turn to end, but if the last move brought play here, there
    // is none: they are judged now.
    if (miMoveCount == 0)
        JudgeGoals();
}

void Turn::FewMovePopupCheck() {
    if (miMoveCount != kFewMoves || mBoard->mbStageComplete || std::exchange(mIsPewMoveCountCheck, true))
        return;
    bShowFewMoveUI = true;
    mBoard->Screen().TintMoveCount(kFewMovesTint);
    PlaySound(eSoundType::Stage_RemainMoveCount5);
    SoundManager::Instance().PlayBGM("few_move", /*bLoop=*/true, /*bKeepPlayTime=*/false);
    mBoard->Screen().ShowShuffle(false);
}

void Turn::EndBanner() {
    bShowFewMoveUI = false;
    if (mGameState != GameState::InputWait && mGameState != GameState::ShuffleWait)
        return;
    bShuffleCheck = true;
    mGameState = GameState::Matching;
}

bool Turn::AwaitsMove() const {
    return mGameState == GameState::InputWait && mbCheckMission && !mBoard->mbStageComplete &&
           !mBoard->mbAllBlockCreateCheck && !mBoard->IsIconInFlight() && !bShowFewMoveUI &&
           !mBoard->mIsProgressMissionIndicate && mBoard->FindHint();
}

void Turn::BeginBoosterTurn() {
    mbSkillActivated = true;
    mGameState = GameState::BlockWait;
}

} // namespace orlivane
