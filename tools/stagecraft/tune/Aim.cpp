#include "stagecraft/tune/Aim.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kLastWelcome = 10, kLastGentle = 50, kLastRamp = 100;

/// Win rates over ten stages, from the one whose number ends in 1: two climbs, each with a rest after it. The
/// hardest stay well above a quarter: forty fresh runs of a stage tuned to 40% fall below it one time in
/// sixty, and at 45% one time in four hundred.
constexpr int kWave[]{70, 60, 54, 49, 45, 68, 58, 52, 48, 45};

constexpr int kPercentBelowThreeStars = 65;
constexpr int kScoreStep = 50;

/// The value that so many percent of further draws are expected not to exceed.
int Percentile(std::vector<int> values, int percent) {
    std::ranges::sort(values);
    const int count = static_cast<int>(values.size());
    return values[std::clamp(((count + 1) * percent + 50) / 100, 1, count) - 1];
}

} // namespace

Aim AimOf(int number, bool handmade) {
    const int wave = kWave[(number - 1) % std::size(kWave)];
    if (number <= kLastWelcome)
        return {.winPercent = 97, .slackPercent = 25, .fewestMoves = 15};
    if (handmade)
        return {.winPercent = 90, .slackPercent = 10, .fewestMoves = 15};
    if (number <= kLastGentle)
        return {.winPercent = 54 + wave / 2};
    return {.winPercent = number <= kLastRamp ? wave + 10 : wave};
}

int MoveLimitFor(std::vector<int> movesNeeded, Aim aim) {
    return Percentile(std::move(movesNeeded), aim.winPercent) * (100 + aim.slackPercent) / 100;
}

int ScoreTargetFor(std::vector<int> scores) {
    const int score = Percentile(std::move(scores), kPercentBelowThreeStars);
    return std::max(1, (score + kScoreStep / 2) / kScoreStep) * kScoreStep;
}

} // namespace orlivane
