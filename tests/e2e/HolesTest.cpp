#include "StageTest.h"

#include "playtest/bot/Bot.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using HoleCount = StageTest;

TEST_F(HoleCount, CountsAHeldCellEmptyPastTwelveMovesAndNeverTheTopOfAChainWithNoRefills) {
    // Under a burning torch, with no cell beside it to slide from, nothing can feed the middle of the second
    // row, which starts empty: the build takes that only from a file that says the cell is held. Under a
    // plain cell, each match there is filled again. The top of a chain with no refills stays empty, as it
    // starts.
    const std::string underTorch =
        "\n  . - t1 - .\n  . . _+h . .\n  . . .  . .\n  . . .  . .\n  . . .  . .\n";
    const std::string underPlain = "\n  . - .  - .\n  . . .  . .\n  . . .  . .\n  . . .  . .\n  . . .  . .\n";
    const std::string dryTop =
        "\n  . !+_ . . .\n  . .   . . .\n  . .   . . .\n  . .   . . .\n  . .   . . .\n";
    const struct {
        const char* what;
        const std::string& rows;
        int moves, holes, longestEmpty;
    } cases[] = {
        {"under a torch, for thirteen moves", underTorch, 13, 1, 13},
        {"under a torch, for twelve", underTorch, 12, 0, 12},
        {"under a plain cell", underPlain, 13, 0, 0},
        {"at the top of a chain with no refills", dryTop, 13, 0, 0},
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
