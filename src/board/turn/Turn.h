#pragma once

#include "board/Concern.h"
#include "board/model/GameState.h"

namespace orlivane {

/// The turn machine: from a move, through the cascade and the gimmicks, to the goals and the next move.
class Turn : public Concern {
public:
    using Concern::Concern;

    /// The board is at rest with a move to make, and nothing of its own will happen until the player acts: no
    /// icon is on its way, and no goal is met that the turn has still to judge.
    bool AwaitsMove() const;
    /// Starts the turn of a booster, which uses no move.
    void BeginBoosterTurn();
    /// The shuffle banner or the few-moves banner leaves: a board that was waiting is matched once more, at
    /// no cost in moves.
    void EndBanner();
    /// The view has reached the next map.
    void EndMapMove();

    GameState mGameState = GameState::None;
    /// The moves left.
    int miMoveCount = 0;
    /// The moves played.
    int logMoveCount = 0;
    /// This turn follows a banner.
    bool bShuffleCheck = false;
    /// The few-moves banner is up.
    bool bShowFewMoveUI = false;

protected:
    void StepGameState();

private:
    void StepInputWait();
    void StepDragWait();
    void StepDragBackWait();
    void StepBlockWait();
    void StepMatching();
    bool IsLastMoveAwaitingIcons() const;
    void EndTurn();
    /// The turn is not a booster's, nor the match that follows a banner.
    bool UsesMove() const;
    void UpdateMission_Progress();
    void CheckMissionState();
    bool AreGoalsMetSinceJudged() const;
    void JudgeGoals();
    void MoveToNextMap();
    void FewMovePopupCheck();

    bool mbSkillActivated = false;
    bool bEndConveyerCheck = false;
    /// The goals have been judged since the last turn ended.
    bool mbCheckMission = false;
    bool mIsPewMoveCountCheck = false;
};

} // namespace orlivane
