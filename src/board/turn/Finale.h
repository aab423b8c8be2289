#pragma once

#include "board/Concern.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace orlivane {

class BlockData;

/// The end of a won stage: the moves left become line blasts, every special goes off, and the result opens.
class Finale : public Concern {
public:
    using Concern::Concern;

    /// The last map's goals are met.
    void CompleteStage();
    /// For each step in which the board of a complete stage is at rest.
    void StepStageComplete();
    /// Writes the win of a complete stage, unless that has been done.
    void KeepUnwrittenWin();

    bool mbStageComplete = false;
    /// The stage-clear logo has had its time.
    bool mbShowStageClear = false;
    /// False while moves are turning into line blasts, which wait for each other.
    bool mbChangeBlockDone = true;
    /// The moves that were left when the finale began.
    int logFlurryMoveCount = 0;

private:
    Routine Co_Finale_ChangeLineBlock();
    Routine SpendMoves();
    Routine ShootAt(BlockData& target);
    bool IsExistSBlock() const;
    bool IsExistColorBomb() const;
    void SBlockDeath();
    void ColorBombDeath();
    void Destroy(std::vector<BlockData*> blocks, bool (*isChosen)(const BlockData*));
    void ClearStage();
    void RaiseClearLevel() const;

    bool mbFinaleDone = false;
    /// By the result, or as the program quits. It stays set after the stage, in the lobby.
    bool mbWinWritten = false;
    std::vector<BlockData*> mConverted;
};

} // namespace orlivane
