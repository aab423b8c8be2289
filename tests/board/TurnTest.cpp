#include "BoardTest.h"

namespace orlivane {
namespace {

using enum Direction;
using TurnTest = BoardTest;

TEST_F(TurnTest, AMatchClearsItsBlocksAndUsesAMove) {
    Start({"G B Y G",
           "R R B R"});
    Play(3, 1, Left);
    EXPECT_TRUE(Shows({"_ _ _ G",
                       "G B Y B"}));
    EXPECT_EQ(board.miMoveCount, 19);
    EXPECT_EQ(board.miTargetScore, 30);
}

} // namespace
} // namespace orlivane
