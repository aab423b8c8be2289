#pragma once

#include "board/Concern.h"

namespace orlivane {

/// What moves by itself between the player's moves.
class Gimmicks : public Concern {
public:
    using Concern::Concern;

    /// Starts a step of the conveyors, and sets `bProgressConveyer` until it has ended.
    void ConvayerCheck();
    /// Ends a turn that used a move.
    void GimmickCheck();
    /// Ends a turn that used none.
    void ResetComboLight();
    /// For each step of waiting for a move: spreads each kind of cover by one cell, if that is due.
    void SpreadCovers();

    bool bProgressConveyer = false;
    /// No spreading is due. A swap clears it, and a swap back sets it again.
    bool mbInfectionCheck = true;
    /// A cover that has just spread is pulsing, and no drag may start.
    bool mIsProgressMissionIndicate = false;
};

} // namespace orlivane
