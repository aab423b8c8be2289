#pragma once

#include <vector>

namespace orlivane {

/// How hard a stage should be for the bot.
struct Aim {
    int winPercent;
    /// Moves on top of what that takes, for stages that nobody should fail.
    int slackPercent = 0;
    int fewestMoves = 12;
};

Aim AimOf(int number, bool handmade);

/// The move limit that meets an aim, from the moves that some runs needed; kNeverWon stands for a lost run.
/// It comes out as kNeverWon or more if too many were lost.
int MoveLimitFor(std::vector<int> movesNeeded, Aim aim);
inline constexpr int kNeverWon = 999;

/// The score for three stars, from the scores of some wins: about a third of them earn it.
int ScoreTargetFor(std::vector<int> scores);

} // namespace orlivane
