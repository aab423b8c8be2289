/*
 * Plays swipes on small boards laid out as rows of text and checks the board that results, along
 * with the moves left, the score, the game state and the banners shown. Start lays a board with
 * its stage options, Swipe or Play moves the block at a column and a row, counted from the top
 * left, and RunSteps and RunFor let time pass. Later tests cross from one map to the next, or
 * start over in the middle of a turn.
 */
#include "BoardTest.h"

namespace orlivane {
namespace {

using enum Direction;
using testing::ElementsAre;
using TurnTest = BoardTest;

/// Swiping (3, 0) left makes a match, and (3, 2) left another.
const Rows kTwoMoves{"R R B R",
                     "G B Y G",
                     "P P O P"};

TEST_F(TurnTest, AMatchClearsItsBlocksAndUsesAMove) {
    Start({"G B Y G",
           "R R B R"});
    Play(3, 1, Left);
    EXPECT_TRUE(Shows({"_ _ _ G",
                       "G B Y B"}));
    EXPECT_EQ(board.miMoveCount, 19);
    EXPECT_EQ(board.miTargetScore, 30);
}

TEST_F(TurnTest, ACascadeIsPartOfTheSameMove) {
    Start({"G - -",
           "R Y B",
           "R O P",
           "B R Y",
           "G B O",
           "G P Y"});
    // The red goes into column 0, which then reads G R R R G G from the top. Once the reds are
    // gone, the upper G lands on the other two, so 6 of the 16 blocks go, for 10 points each.
    Play(1, 3, Left);
    EXPECT_EQ(board.CountBlocksInUse(), 10) << "the reds and then the greens are gone";
    EXPECT_EQ(board.miTargetScore, 60);
    EXPECT_EQ(board.miMoveCount, 19);
}

TEST_F(TurnTest, ASwapThatComesToNothingGoesBackForFree) {
    for (const Rows& rows : {Rows{"R G"}, Rows{"R| G"}, Rows{"@ co"}, Rows{"R* p1"}}) {
        Start(rows);
        // The sound count runs on from one row to the next, so it is read anew here. The one sound
        // more is that of the swap going back.
        const long backs = Played("Replace_Block");
        Play(0, 0, Right);
        EXPECT_TRUE(Shows(rows));
        EXPECT_EQ(Played("Replace_Block"), backs + 1);
        EXPECT_EQ(BlockAt(0, 0).Owner().LocalPosition(), Cell(0, 0).LocalPosition());
        EXPECT_EQ(board.miMoveCount, 20);
    }
}

TEST_F(TurnTest, RefusesASwapThatCannotBe) {
    // Only a swap that the tiles allow is heard, even if there is nothing to swap with.
    const std::pair<const char*, long> cases[] = {{"R -", 0}, {"R _", 1}, {"R G+j1", 0}, {"R G+i1", 0}, {"R G+vi", 0}, {"R f1", 0}, {"R+j1 G", 0}};
    for (const auto& [row, sounds] : cases) {
        Start({row});
        const long before = Played("Move_Block");
        EXPECT_FALSE(Swipe(0, 0, Right)) << row;
        EXPECT_FALSE(Swipe(0, 0, Left)) << row;
        EXPECT_EQ(board.mGameState, GameState::InputWait) << row;
        RunSteps(1);
        EXPECT_EQ(Played("Move_Block") - before, sounds) << row;
    }
    Start(kTwoMoves);
    ASSERT_TRUE(Swipe(3, 0, Left));
    EXPECT_FALSE(Swipe(3, 2, Left)) << "while another is moving";
}

TEST_F(TurnTest, TheLastMoveIsJudgedBeforeAnotherCanStart) {
    Start(kTwoMoves, {.moves = 1});
    Play(3, 0, Left);
    EXPECT_EQ(board.mGameState, GameState::ResultFail);
    EXPECT_THAT(screen.shown, ElementsAre("no moves"));

    // The two moves are put back by hand from 0, and the state with them. The first turn changed
    // row 0 alone, so P P O P is still there to be matched, which leaves 1 move.
    board.miMoveCount += 2;
    board.mGameState = GameState::InputWait;
    Play(3, 2, Left);
    EXPECT_EQ(board.mGameState, GameState::InputWait);
    EXPECT_EQ(board.miMoveCount, 1);

    // Also when it clears its map, so that play goes on to the next one with nothing left to play it.
    Start({"R+s1 R B R"}, {.goals = {{MissionType::bSlate}}, .moves = 1, .laterMaps = {{"G+s1 G B G"}}});
    Play(3, 0, Left);
    RunFor(2);
    EXPECT_EQ(board.mGameState, GameState::ResultFail);
    EXPECT_THAT(screen.shown, ElementsAre("map move", "no moves"));

    // Nor while the icon of the slate that the last move broke is still on its way, which outlasts the pan.
    // Meanwhile no move may be made.
    Start({"R+s1 R B R"}, {.goals = {{MissionType::bSlate}}, .moves = 1, .laterMaps = {{"G+s1 G B G"}}});
    Play(3, 0, Left);
    // Stops at the first step after the pan, while the icon is still flying; a fixed time could
    // miss that moment.
    while (board.mGameState == GameState::MapMove)
        RunSteps(1);
    ASSERT_TRUE(board.IsIconInFlight());
    EXPECT_THAT(screen.shown, ElementsAre("map move"));
    EXPECT_FALSE(Swipe(3, 0, Left)) << "a match, but no move is left for it";
    RunFor(1);
    EXPECT_THAT(screen.shown, ElementsAre("map move", "no moves"));
}

TEST_F(TurnTest, WarnsOnceAtFiveMovesAndTheWarningCostsNoMove) {
    Start(kTwoMoves, {.moves = 6});
    Play(3, 0, Left);
    RunFor(5);
    EXPECT_THAT(screen.shown, ElementsAre("few moves"));
    EXPECT_EQ(board.miMoveCount, 5);
    Play(3, 2, Left);
    EXPECT_EQ(board.miMoveCount, 4);
}

TEST_F(TurnTest, TheEndOfABannerMatchesOnlyABoardThatWaits) {
    Start(kTwoMoves, {.moves = 1});
    Play(3, 0, Left);
    board.EndBanner();
    EXPECT_EQ(board.mGameState, GameState::ResultFail) << "a failed stage stays failed";
    EXPECT_FALSE(board.bShuffleCheck) << "the next move would be free";

    Start({"R+s1 R B R"}, {.goals = {{MissionType::bSlate}}, .laterMaps = {{"G G B G"}}});
    ASSERT_TRUE(Swipe(3, 0, Left));
    RunFor(0.9f);
    ASSERT_EQ(board.mGameState, GameState::MapMove);
    board.EndBanner();
    EXPECT_EQ(board.mGameState, GameState::MapMove) << "the pan to the next map goes on";
    EXPECT_FALSE(board.bShuffleCheck);
    RunFor(1);
    EXPECT_EQ(board.mGameState, GameState::InputWait);
    EXPECT_EQ(board.miMoveCount, 19);
}

TEST_F(TurnTest, ARetryAtAnyMomentLeavesNothingOfTheOldStage) {
    const Rows blasts{"R| R* B R G",
                      "G B @ B* Y-",
                      "Y G R| Y B"};
    for (const int steps : {2, 12, 30, 50, 80}) {
        Start(blasts, {.refills = true});
        ASSERT_TRUE(Swipe(3, 0, Left));
        RunSteps(steps);

        Start(kTwoMoves);
        // Time for anything left over from the old turn to do its work on the new board, where
        // nothing has been swiped yet.
        RunFor(5);
        EXPECT_TRUE(Shows(kTwoMoves)) << steps;
        EXPECT_EQ(board.miTargetScore, 0) << steps;
        EXPECT_EQ(board.iSpecialPang, 0) << steps;
        EXPECT_EQ(board.iColorBombPang(), 0) << steps;
        EXPECT_EQ(board.mTombBlockCnt, 0) << steps;
        EXPECT_EQ(board.CountBlocksInUse(), 12) << steps;
        EXPECT_EQ(screen.Props().mCenterObj->LocalPosition(), Vec2{0}) << steps;
        Play(3, 0, Left);
        EXPECT_EQ(board.miMoveCount, 19) << steps;
    }
}

TEST_F(TurnTest, WhatTheLastMoveOfAMapLeftDueHappensOnTheNext) {
    Start({"R+s1 R B R"}, {.goals = {{MissionType::bSlate}}, .moves = 6, .laterMaps = {{"G+vi Y - B+s1 B O B"}}});
    ASSERT_TRUE(Swipe(3, 0, Left));
    RunFor(1);
    ASSERT_EQ(board.mGameState, GameState::MapMove);
    EXPECT_THAT(screen.shown, ElementsAre("map move", "few moves"));
    RunFor(5);
    // No move was made on this map, yet +vi has spread from G to Y: that was due after the swipe
    // on the first map. The count stays at 5.
    EXPECT_TRUE(Shows({"G+vi Y+vi - B+s1 B O B"}));
    EXPECT_EQ(board.miMoveCount, 5);
}

TEST_F(TurnTest, ALaterMapIsPlayedWithItsOwnBlocks) {
    const Rows second{"G G Y G+s1",
                      "B O B+s1 B"};
    Start({"R+s1 R B R",
           "Y P O P"},
          {.goals = {{MissionType::bSlate}}, .laterMaps = {second}});
    // One +s1 on the first map and two on the second: the goal counts the slates of both from the
    // start.
    EXPECT_EQ(screen.goals[0].count, 3);
    // Held across the change of map, to check below that a block of the old map can no longer be
    // swapped.
    BlockData& leftBehind = BlockAt(0, 1);
    ASSERT_TRUE(Swipe(3, 0, Left));
    RunFor(4);

    EXPECT_THAT(screen.shown, ElementsAre("map move"));
    EXPECT_TRUE(Shows(second));
    EXPECT_EQ(screen.goals[0].count, 2);
    EXPECT_FALSE(screen.goals[0].ticked);
    EXPECT_FALSE(board.mbAllBlockCreateCheck);
    EXPECT_TRUE(Cell(0, 0).Owner().Child("OutLine/Line/Line_Up").IsActive());
    EXPECT_FALSE(board.BlockData_Swap(leftBehind, Right));

    // B goes right and O left, which lines up B B B in the lower row. The +s1 under the middle one
    // goes with it, while that at (3, 0) stays, as its G merely falls.
    Play(0, 1, Right);
    EXPECT_TRUE(Shows({"G _ _ _+s1",
                       "O G Y G"}));
}

} // namespace
} // namespace orlivane
