/*
 * Checks how a move limit and a score target are read off a handful of runs.
 */
#include "stagecraft/tune/Aim.h"

#include <gtest/gtest.h>

namespace orlivane {
namespace {

TEST(Aim, LimitsAreReadOffTheRunsAndLostRunsCount) {
    const std::vector<int> moves{30, 10, kNeverWon, 20, 40, kNeverWon, 50, kNeverWon, 60};
    // Half of nine rounds up to the fifth-best run, 50; losses sort last.
    EXPECT_EQ(MoveLimitFor(moves, {.winPercent = 50}), 50);
    EXPECT_EQ(MoveLimitFor(moves, {.winPercent = 20, .slackPercent = 25}), 25);
    EXPECT_GE(MoveLimitFor(moves, {.winPercent = 70}), kNeverWon);
    EXPECT_EQ(ScoreTargetFor({5000, 1000, 4030, 2000, 3000}), 4050);
}

} // namespace
} // namespace orlivane
