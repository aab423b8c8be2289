#include "board/goals/Score.h"

#include "board/Board.h"

#include <algorithm>

namespace orlivane {

namespace {

/// The points that the shown score gains in a step while it is that far behind.
int RollSpeed(int gap) {
    constexpr std::pair<int, int> kSpeedUpToGap[] = {{100, 4}, {300, 8}, {600, 16}, {1000, 20}, {1500, 30}};
    constexpr int kTopSpeed = 40;
    for (const auto& [limit, speed] : kSpeedUpToGap)
        if (gap <= limit)
            return speed;
    return kTopSpeed;
}

constexpr int kFinaleHaste = 3;

} // namespace

void Score::UpdateMission_Score(int iAdd) {
    miTargetScore += iAdd;
    mBoard->Screen().UpdateText();
}

void Score::UpdateScore() {
    const int gap = miTargetScore - miStageScore;
    if (gap <= 0)
        return;
    miStageScore += std::min(gap, RollSpeed(gap) * (mBoard->mbStageComplete ? kFinaleHaste : 1));
    mBoard->Screen().UpdateText();
}

int Score::GetScoreCount() const {
    int target = 0;
    for (const BoardGrid::Map& map : mBoard->Maps())
        target += map.data->miS_Count;
    return target;
}

/// A star each at a quarter, three fifths and the whole of the target.
int Score::StarsFor(int score) const {
    const std::int64_t points = score;
    const std::int64_t target = GetScoreCount();
    return (4 * points >= target) + (5 * points >= 3 * target) + (points >= target);
}

} // namespace orlivane
