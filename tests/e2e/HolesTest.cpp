#include "StageTest.h"

#include "playtest/bot/Bot.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using HoleCount = StageTest;

TEST_F(HoleCount, HasEveryCellThatTheBotFindsEmptyForTenMovesInARow) {
    // Under a stone, with no cell beside it to slide from, nothing can feed the middle of the second row,
    // which starts empty. Under a plain cell, each match there is filled again.
    const std::string underStone = "\n  . - f4 - .\n  . . _  . .\n  . . .  . .\n  . . .  . .\n  . . .  . .\n";
    const std::string underPlain = "\n  . - .  - .\n  . . .  . .\n  . . .  . .\n  . . .  . .\n  . . .  . .\n";
    const struct {
        const char* what;
        const std::string& rows;
        int moves, holes, longestEmpty;
    } cases[] = {
        {"under a stone, for ten moves", underStone, 10, 1, 10},
        {"under a stone, for nine", underStone, 9, 0, 9},
        {"under a plain cell", underPlain, 12, 0, 0},
    };
    for (const auto& [what, rows, moves, holes, longestEmpty] : cases) {
        Begin(fmt::format("moves {};goal Score 100000", moves), rows);
        const Outcome outcome = Bot(driver).Play();
        EXPECT_EQ(outcome.ending, Ending::OutOfMoves) << what;
        EXPECT_EQ(outcome.holes, holes) << what;
        EXPECT_EQ(outcome.longestEmpty, longestEmpty) << what;
    }
}

} // namespace
} // namespace orlivane
