#pragma once

#include "board/BoardScreen.h"
#include "board/blast/BlastHolds.h"
#include "board/blast/Blasts.h"
#include "board/blast/Boosters.h"
#include "board/blast/ColorBombs.h"
#include "board/blast/Combinations.h"
#include "board/blast/DoubleColorBomb.h"
#include "board/blast/JewelSpread.h"
#include "board/flow/BlockMotion.h"
#include "board/flow/FallChains.h"
#include "board/flow/Refill.h"
#include "board/flow/Settling.h"
#include "board/goals/GoalCounters.h"
#include "board/goals/GoalFlights.h"
#include "board/goals/Goals.h"
#include "board/goals/Score.h"
#include "board/match/Destruction.h"
#include "board/match/Matching.h"
#include "board/model/BoardGrid.h"
#include "board/setup/BoardBuilder.h"
#include "board/setup/BoardPools.h"
#include "board/tiles/BigTiles.h"
#include "board/tiles/BubbleShooters.h"
#include "board/tiles/Conveyors.h"
#include "board/tiles/Gimmicks.h"
#include "board/tiles/Spreading.h"
#include "board/tiles/TileDamage.h"
#include "board/turn/Finale.h"
#include "board/turn/Hints.h"
#include "board/turn/Shuffle.h"
#include "board/turn/Swap.h"
#include "board/turn/Turn.h"
#include "board/view/BoardShake.h"
#include "board/view/IdleTwinkle.h"
#include "core/Single.h"
#include "core/links/BoardLink.h"
#include "engine/base/Random.h"

namespace orlivane {

using StageConcerns =
    Assembly<BoardGrid, BoardBuilder, FallChains, BlockMotion, Refill, Settling, Turn, Swap, Hints, Shuffle,
             Finale, Matching, Destruction, BlastHolds, Blasts, JewelSpread, ColorBombs, DoubleColorBomb,
             Combinations, Boosters, TileDamage, BigTiles, BubbleShooters, Conveyors, Spreading, Gimmicks,
             Goals, GoalCounters, GoalFlights, Score, BoardShake, IdleTwinkle>;

/// The board and all its rules. A stage's life is ResetStage, BuildStage, the steps, and DeathAllBlockData,
/// which must come before its scene goes because the pooled blocks hang in that scene meanwhile.
///
/// Nothing outlives its stage: the concerns are made anew, and all that they schedule belongs to a cell, a
/// pooled object or the stage's own object (Run, After, StageObject).
class Board : public BoardLink, public Single<Board>, public BoardPools, public StageConcerns {
public:
    Board() : StageConcerns(*this) {}

    /// Prepares the stage that the game has chosen.
    void ResetStage() override;
    /// Prepares any stage. Its rows must last as long as it does.
    void ResetStage(const StageData& stage, std::span<const MapData* const> maps);
    /// Builds the cells, blocks and border of the prepared stage, which then waits in MapLookAround.
    void BuildStage(BoardScreen& screen);
    /// Takes the stage down. Its score, moves and tallies can still be read.
    void DeathAllBlockData() override;

    /// The stage's moves, summed over its maps.
    int GetMoveCount() const;

    void BuildBoardPools() override;
    void StepBoardView() override;
    void StepTurn() override;
    void LeaveStage() override;
    void ShakeCamera(float duration, float amount) override;
    void StopTwinkle() override { StopTwinkleProgress(); }
    void KeepWinOnQuit() override { KeepUnwrittenWin(); }
    int StageInPlay() const override { return mCurStageData ? mCurStageData->miIndex : 0; }
    bool IsStageEnding() const override;

    // For the concerns, while a stage is built

    BoardScreen& Screen() const { return *mScreen; }
    const BoardProps& Props() const { return mScreen->Props(); }
    /// An owner for routines and tweens that is destroyed with the stage.
    Object& StageObject() const { return *mStageObject; }
    Handle<RunningRoutine> Run(Routine routine);
    void After(float seconds, std::function<void()> call);
    /// The game time of this step.
    float FrameTime() const;
    Random& Dice() const;
    /// One of the elements, by the dice. There must be one.
    template <class Range>
    auto PickOne(const Range& range) const {
        return range[Dice().Range(0, static_cast<int>(std::size(range)))];
    }
    /// The numbers below `iMax` in a random order.
    std::vector<int> GetRandList(int iMax) const;
    /// VLine or HLine, by the dice.
    SBlockType RandomLine() const;

    /// The blocks matched since the match sound last played, in this stage or an earlier one.
    int iNormalPangSoundCnt = 0;

private:
    BoardScreen* mScreen = nullptr;
    Handle<Object> mStageObject;
};

} // namespace orlivane
