#pragma once

namespace orlivane {

/// What the core asks of the board.
class BoardLink {
public:
    /// The title is up, and with it the pool objects: fill the block and blast pools.
    virtual void BuildBoardPools() = 0;

    /// The first part of each step: the shake, and the shown score catching up.
    virtual void StepBoardView() = 0;
    /// The last part of each step: the turn.
    virtual void StepTurn() = 0;

    /// Makes ready for the stage `miStageNo`.
    virtual void ResetStage() = 0;
    /// Returns every block to its pool.
    virtual void DeathAllBlockData() = 0;
    /// The lobby is up, and no stage is being played.
    virtual void LeaveStage() = 0;

    virtual void ShakeCamera(float seconds, float amount) = 0;
    virtual void StopTwinkle() = 0;
    /// The program is ending. A won stage whose result has not been written yet writes its win now.
    virtual void KeepWinOnQuit() = 0;

    /// The number of the stage last reset.
    virtual int StageInPlay() const = 0;
    /// Won, from the last goal to the result, or failed: nothing may pause it, since whatever leaves it
    /// before its result would throw that away.
    virtual bool IsStageEnding() const = 0;

protected:
    ~BoardLink() = default;
};

} // namespace orlivane
