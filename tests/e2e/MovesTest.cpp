#include "StageTest.h"

#include "playtest/bot/Move.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using LegalMovesOf = StageTest;

TEST_F(LegalMovesOf, LeaveOutASwapThatTheBoardSwapsBack) {
    // Dragging the green of the third row down lines up three greens in the last. After three compasses,
    // which line up too but never go, the board's search passes over those greens and swaps them back.
    constexpr std::string_view kRows = "\n  G  G  Y  G  R  B\n  R  Y  B  R  Y  B\n  Y  B  R  Y  G  R\n  {}\n";
    constexpr int kGreen = 41, kBelow = 50;
    for (const std::string_view lastRow : {"co co co G B G", "R  Y  R  G B G"}) {
        Begin("goal Score 100000", fmt::format(fmt::runtime(kRows), lastRow));
        const std::vector<Move> moves = LegalMoves(Manager());
        const bool dragsGreenDown = std::ranges::any_of(
            moves, [](const Move& move) { return move.from == kGreen && move.to == kBelow; });
        EXPECT_EQ(dragsGreenDown, !lastRow.starts_with("co")) << lastRow;
    }
}

} // namespace
} // namespace orlivane
