#pragma once

#include "board/Concern.h"

namespace orlivane {

/// The points, and the stars they are worth.
class Score : public Concern {
public:
    using Concern::Concern;

    void UpdateMission_Score(int iAdd);
    /// The score that earns three stars.
    int GetScoreCount() const;
    /// For the shown score, and for the earned one, which is what a result rates.
    int GetStarCount() const { return StarsFor(miStageScore); }
    int GetEarnedStarCount() const { return StarsFor(miTargetScore); }
    int StarsFor(int score) const;

    /// The earned score.
    int miTargetScore = 0;
    /// The shown score, which rolls towards it.
    int miStageScore = 0;

protected:
    void UpdateScore();
};

} // namespace orlivane
