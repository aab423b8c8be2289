/*
 * Checks how goals are counted, when they are met and how a stage is won. A hit can lower a count
 * at once or send an icon that does so when it lands, so many checks are tied to flight times. The
 * later tests follow the end of a stage: the verdict waits for icons and bubbles, the shown score
 * rolls after the real one, and the finale turns the moves left into points. screen.shown tells
 * which announcements came, and in what order.
 */
#include "BoardTest.h"

#include "core/effects/EffectManager.h"
#include "engine/render/Atlases.h"

namespace orlivane {
namespace {

using enum Direction;
using testing::ElementsAre;
using GoalTest = BoardTest;

TEST_F(GoalTest, CountsWhatIsLeftOfEachKind) {
    // The goals carry no count of their own, so the number must come from the board. Slates count
    // by cell, not by layer, while gold bars and crayons add up their numbers: g6 and g9 make 15.
    const std::tuple<MissionType, Rows, int> cases[] = {
        {MissionType::bSlate, {"R+s1 G+s3 B+d1"}, 2},
        {MissionType::JewelTile, {"R+jt G f1 bg t0 bs -"}, 2},
        {MissionType::fSlate, {"f1 f4 fR fG2 x1"}, 4},
        {MissionType::Ice, {"R+i1 G+i2 B+i3 Y+vi"}, 2},
        {MissionType::Multi01, {"R+vi wb wb"}, 1},
        {MissionType::Web, {"R+vi wb wb"}, 2},
        {MissionType::Prison, {"R+j1 G+j2"}, 2},
        {MissionType::Torch, {"t0 t1"}, 1},
        {MissionType::Cave, {"k0 k1"}, 2},
        {MissionType::IronBox, {"x1 x2"}, 2},
        {MissionType::Compass, {"co A1"}, 1},
        {MissionType::DisBlock, {"p1 p4 pR m0"}, 3},
        {MissionType::Marble, {"m0 m1 l1"}, 2},
        {MissionType::Letter, {"l1 l2 m0"}, 2},
        {MissionType::GoldBar, {"g6 & g9 &", "& & & &"}, 15},
        {MissionType::Crayon, {"cr5 & crR &", "& & & &"}, 10},
        {MissionType::ComboLight, {"cl &", "& &"}, 1},
        {MissionType::Painting, {"d1+a21 d1 d1+a21 d2"}, 2},
    };
    for (const auto& [type, rows, left] : cases) {
        SCOPED_TRACE(rows.front());
        Start(rows, {.goals = {{type}}});
        EXPECT_EQ(board.GetGoalRemainder(0), left);
        EXPECT_FALSE(board.IsGoalMet(0));
        EXPECT_TRUE(resources.Sprites().Find(board.GetGoalIconName(0)));
        // This board has nothing left to do for any kind in the table; its one cell already has
        // the jewel tile.
        Start({"R+jt"}, {.goals = {{type}}});
        EXPECT_TRUE(board.IsGoalMet(0));
    }
}

TEST_F(GoalTest, ABlockGoalFollowsItsTallyWhateverGoalStandsBesideIt) {
    Start({"R R R G R R R"}, {.goals = {{MissionType::Block, 4, BlockType::RedBlock}, {MissionType::Score, 50}}});
    board.Death(BlockAt(0, 0), kBlastHit);
    // The green block must leave the tally alone, so 3 reds of 4 are still asked for.
    board.Death(BlockAt(3, 0), kBlastHit);
    EXPECT_EQ(screen.goals[0].count, 3);
    board.Death(BlockAt(1, 0), kBlastHit);
    board.Death(BlockAt(2, 0), kBlastHit);
    EXPECT_FALSE(screen.goals[0].ticked);
    // Three reds have gone by now. The blocks left close up as R R R and go together, which meets
    // the goal; the tally then stops at 4 although six reds are gone.
    Cascade();
    EXPECT_TRUE(screen.goals[0].ticked);
    EXPECT_EQ(board.GetMissionBlockCount(0), 4);
    EXPECT_TRUE(board.mbStageComplete);
}

TEST_F(GoalTest, ASpecialCountsByItsKindAndByItsColour) {
    Start({"R| G- B*"}, {.goals = {{MissionType::Block, 9, BlockType::AllVLine},
                                   {MissionType::Block, 9, BlockType::AllBomb},
                                   {MissionType::Block, 9, BlockType::RedBlock}}});
    // The green line sweeps the row and sets off the other two. R| counts for its kind and for its
    // colour, B* for its kind, and G- for none of the three goals.
    board.Death(BlockAt(1, 0), kBlastHit);
    Cascade();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(board.GetMissionBlockCount(slot), 1) << slot;
}

TEST_F(GoalTest, AColouredPotGoalShowsItsPotAndHowManyAreLeft) {
    // Two pots are red and the first is in a prison, so it takes two hits while the goal falls
    // from 2 to 1 once.
    Start({"pR+j1 pR pG"}, {.goals = {{MissionType::DisColor, 0, BlockType::DisColor_Red}}});
    EXPECT_EQ(board.GetGoalIconName(0), "DisBlock_Red");
    board.Death(BlockAt(0, 0), kBlastHit);
    EXPECT_EQ(screen.goals[0].count, 2) << "the prison took the hit";
    board.Death(BlockAt(0, 0), kBlastHit);
    EXPECT_EQ(screen.goals[0].count, 1);
    EXPECT_FALSE(board.IsGoalMet(0));
    board.Death(BlockAt(1, 0), kBlastHit);
    EXPECT_TRUE(screen.goals[0].ticked);
    EXPECT_TRUE(board.IsGoalMet(0));
}

TEST_F(GoalTest, GoalsThatAnIconFoundMetAreOpenAgainOnTheNextMap) {
    Start({"G+s1 R R B R"}, {.goals = {{MissionType::bSlate}}, .laterMaps = {{"R+s1 R G R B+s1"}}});
    RunSteps(1);
    board.Death(BlockAt(0, 0), kBlastHit);
    screen.playerIsBusy = true; // or the board, which rests, would move on as the icon lands
    RunFor(2);
    ASSERT_TRUE(board.mbAllBlockCreateCheck) << "the icon has landed while the first map is in play";
    screen.playerIsBusy = false;
    // Now the board may move on, and it opens the second map, which has two slates of its own.
    Cascade();
    ASSERT_THAT(screen.shown, ElementsAre("map move"));
    EXPECT_FALSE(board.mbAllBlockCreateCheck);

    EXPECT_EQ(screen.goals[0].count, 2);
    board.Death(BlockAt(4, 0), kBlastHit);
    RunFor(2);
    EXPECT_EQ(screen.goals[0].count, 1) << "an icon has flown on the new map";
}

/// The turn machine stands still, so that nothing but the flights moves.
class FlightTest : public GoalTest {
protected:
    void Lay(const Rows& rows, const std::vector<Goal>& goals) {
        Start(rows, {.goals = goals});
        // Must follow Start, which leaves the board in InputWait, where it would begin to act.
        board.mGameState = GameState::MapLookAround;
    }

    static int Flying() {
        return static_cast<int>(
            std::ranges::count_if(EffectManager::Instance().MissionBlockEffectList(), &Object::IsActive));
    }
};

TEST_F(FlightTest, AnIconScoresAsItReachesItsGoalAndThenLowersItsCount) {
    Lay({"co co R"}, {{MissionType::Score, 1'000'000}, {MissionType::Compass}});
    board.Death(BlockAt(0, 0), kQuietHit);
    EXPECT_EQ(Flying(), 1);
    // The landing falls between 1.2 s and 1.3 s and brings 20 points and the sound. The count
    // drops within the next tenth of a second, so for a moment it still reads 2.
    RunFor(1.2f);
    EXPECT_EQ(board.miTargetScore, 0);
    RunFor(0.1f);
    EXPECT_EQ(board.miTargetScore, 20);
    EXPECT_EQ(Played("Stage_ProgressMission"), 1);
    EXPECT_EQ(screen.goals[1].count, 2);
    RunFor(0.1f);
    EXPECT_EQ(screen.goals[1].count, 1);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(screen.goals[1].ticked);

    board.Death(BlockAt(1, 0), kQuietHit);
    RunFor(1.5f);
    EXPECT_TRUE(screen.goals[1].ticked);
}

TEST_F(FlightTest, NoIconFliesToAGoalThatIsMissingOrMet) {
    Lay({"co bg R"}, {{MissionType::Bag, 1}, {MissionType::Score, 1'000'000}});
    board.Death(BlockAt(0, 0), kQuietHit);
    EXPECT_EQ(Flying(), 0) << "a compass, with no compass goal";
    // Each hit on the bag gives a coin, but the goal asks for one.
    board.FrontDeath(Cell(1, 0));
    board.FrontDeath(Cell(1, 0));
    EXPECT_EQ(Flying(), 1) << "a second coin from the bag, once the bag goal is met";

    // One of two artifacts is enough for the goal. Once it lands every goal is met, and the second
    // sends no icon.
    Lay({"A1 A1 R"}, {{MissionType::Artifact, 1}});
    board.Death(BlockAt(0, 0), kQuietHit);
    RunFor(1.5f);
    EXPECT_TRUE(board.mbAllBlockCreateCheck);
    board.Death(BlockAt(1, 0), kQuietHit);
    EXPECT_EQ(Flying(), 0) << "anything, once every goal is met";
}

TEST_F(GoalTest, AStageWonOnItsScoreRefillsFromEveryColour) {
    Start({"R R B R"}, {.goals = {{MissionType::Score, 5000}}, .moves = 5, .colors = "RB"});
    // Leaves 30 points to go, just what the three reds of the next move bring.
    board.UpdateMission_Score(4970);
    Play(3, 0, Left);
    ASSERT_THAT(screen.shown, ElementsAre("stage clear"));
    EXPECT_TRUE(board.mbAllBlockCreateCheck) << "no icon flies to a score goal, yet the stage is won";
}

TEST_F(GoalTest, PointsStillRollingInCannotLoseAStageOrAStar) {
    Start({"R R B R"}, {.goals = {{MissionType::Score, 5000}}, .moves = 1, .scoreTarget = 5000});
    board.UpdateMission_Score(4970);
    Play(3, 0, Left);
    // The score on show still lags behind the points earned. The verdict and the stars must go by
    // the points, or this last move would lose the stage.
    ASSERT_LT(board.miStageScore, 5000);
    EXPECT_THAT(screen.shown, ElementsAre("stage clear"));
    EXPECT_EQ(board.GetEarnedStarCount(), 3);
}

TEST_F(GoalTest, TheIconsOfAMoveScoreBeforeItsStageIsJudgedOver) {
    // The reds score 30 as they go, and each torch they light 20 more when its icon lands, long after the board
    // rests: the score goal is met only then. Swapping the Y of the last row right would make another match.
    const Rows torches{"t0 R R G t0",
                       "B  G B R Y"};
    Rows withAMoveLeft = torches;
    withAMoveLeft.emplace_back("O  O Y O P");
    const std::tuple<const char*, int, Rows, bool> cases[] = {
        {"the last move", 1, withAMoveLeft, false},
        {"a move to spare", 3, withAMoveLeft, false},
        {"moves to spare, and none on the board", 3, torches, false},
        {"a finger on the board as the icons land, which could still swap", 3, withAMoveLeft, true},
    };
    for (const auto& [what, moves, rows, held] : cases) {
        SCOPED_TRACE(what);
        Start(rows, {.goals = {{MissionType::Score, 50}, {MissionType::Torch}}, .moves = moves});
        // The swap makes R R R between the two torches and lights both: 30 points and twice 20
        // make the 70 checked below.
        Play(3, 1, Up);
        // Settle has returned, yet the board must not count as ready for a move.
        EXPECT_FALSE(board.AwaitsMove()) << "while an icon is on its way";
        // Set only after the move has settled, so it holds back the verdict and not the move
        // itself.
        screen.playerIsBusy = held;
        RunFor(1.5f);
        EXPECT_EQ(board.miTargetScore, 70);
        if (held) {
            EXPECT_FALSE(board.mbStageComplete);
            EXPECT_FALSE(board.AwaitsMove());
            screen.playerIsBusy = false;
            // One step after the finger is lifted is enough for the stage to be won.
            RunSteps(1);
        }
        // The list must hold nothing else: no shuffle and no offer of more moves may come before
        // the win.
        EXPECT_THAT(screen.shown, ElementsAre("stage clear"));
        EXPECT_EQ(board.miMoveCount, moves - 1);
    }
}

TEST_F(GoalTest, ABubbleOnItsWayLaysItsSlateBeforeTheGoalsAreJudged) {
    // The reds break the last slate, which is all that the urn's goal asks, but they hit the urn first: its bubble
    // is still in the air as the blocks come to rest.
    Start({"bs R+s1 R G Y",
           "B  G    B R O"},
          {.goals = {{MissionType::BubbleShooter, 1}, {MissionType::bSlate}}});
    Play(3, 1, Up);
    // The one slate left is the one that the bubble laid, since the reds broke the other.
    EXPECT_EQ(board.GetRemainSlateCount(), 1);
    EXPECT_FALSE(board.mbStageComplete);
}

TEST_F(GoalTest, StarsAndTheRollingScore) {
    // The thresholds are exact: 2600 x 0.6f, rounded to a float, would ask for a little more than 1560.
    const std::tuple<int, int, int> stars[] = {
        {1000, 249, 0},
        {1000, 250, 1},
        {1000, 599, 1},
        {1000, 600, 2},
        {1000, 999, 2},
        {1000, 1000, 3},
        {2600, 1560, 2},
        {0, 0, 3},
    };
    for (const auto& [target, score, count] : stars) {
        Start({"R"}, {.scoreTarget = target});
        board.miStageScore = score;
        EXPECT_EQ(board.GetStarCount(), count) << score << " of " << target;
    }
    // How much the shown score gains in one step, by how far it is behind. A wider gap rolls
    // faster, the roll is three times as fast after the clear, and it never passes the gap: 10
    // points then come as 10, not 12.
    const std::tuple<int, bool, int> steps[] = {
        {3, false, 3},
        {100, false, 4},
        {101, false, 8},
        {1500, false, 30},
        {1501, false, 40},
        {100, true, 12},
        {10, true, 10},
    };
    for (const auto& [gap, complete, gain] : steps) {
        Start({"R"});
        board.mbStageComplete = complete;
        board.UpdateMission_Score(gap);
        RunSteps(1);
        EXPECT_EQ(board.miStageScore, gain) << gap << (complete ? " after the clear" : "");
    }
}

class FinaleTest : public BoardTest {
protected:
    // With no goals the stage is won as it starts, and with no fall each block stays where it was
    // laid, so what is left shows what the finale hit.
    void PlayFinale(const Rows& rows, int moves) {
        Start(rows, {.goals = {}, .moves = moves, .fall = kNoFall});
        RunFor(30);
        EXPECT_EQ(board.mGameState, GameState::ResultClear);
        EXPECT_THAT(screen.shown, ElementsAre("stage clear", "result"));
        EXPECT_EQ(board.miMoveCount, 0);
        // The moves spent by the finale are logged, although the counter itself has run down to
        // zero.
        EXPECT_EQ(board.logFlurryMoveCount, moves);
    }
};

TEST_F(FinaleTest, EachMoveLeftScoresAndFiresALineIfThereIsABlockForIt) {
    // No two blocks share a row or a column, so a line clears nothing but its own block. Two moves
    // leave one block; seven find three blocks and still score 700.
    const Rows apart{"R - -",
                     "- G -",
                     "- - B"};
    for (const auto& [moves, blocksLeft] : {std::pair{0, 3}, {2, 1}, {7, 0}}) {
        PlayFinale(apart, moves);
        EXPECT_EQ(board.CountBlocksInUse(), blocksLeft) << moves;
        EXPECT_EQ(board.miTargetScore, 100 * moves) << moves;
    }
}

TEST_F(FinaleTest, LaunchesComeFasterAndFasterAndTheLinesWaitForTheLast) {
    Start({"R G B Y O P R G B",
           "Y O P R G B Y O P"},
          {.goals = {}, .moves = 10, .fall = kNoFall});
    // Single steps, so that the times below count from the step in which the finale begins.
    for (int step = 0; step < 600 && board.mGameState != GameState::Finale; ++step)
        RunSteps(1);
    ASSERT_EQ(board.mGameState, GameState::Finale);
    // Launch k leaves after 5 (1 - 0.94^k) s, so that ten launches and their waits take 2.31 s. The lines go off
    // 0.7 s later. Each launch is due by the time since the first, so the short waits add no drift.
    float elapsed = 0;
    // The first launch comes at time 0 and the second at 0.3 s, so 0.28 s shows 100 and 0.32 s
    // shows 200. The tenth leaves at about 2.13 s, and the lines go off at about 3.01 s.
    const std::tuple<float, int, bool> cases[] = {
        {0.28f, 100, true},
        {0.32f, 200, true},
        {2.11f, 900, true},
        {2.18f, 1000, true},
        {2.98f, 1000, true},
        {3.04f, 1000, false},
    };
    for (const auto& [when, score, inFinale] : cases) {
        // The times are counted from the start of the finale, so only the part since the last
        // check is run: 0.04 s for the second row.
        RunFor(when - std::exchange(elapsed, when));
        EXPECT_EQ(board.miTargetScore, score) << when;
        EXPECT_EQ(board.mGameState == GameState::Finale, inFinale) << when;
    }
    EXPECT_EQ(board.miMoveCount, 0);
}

TEST_F(FinaleTest, EverySpecialGoesOffEvenFromUnderIce) {
    // Without moves left there are no launches, so the specials go off by themselves. The expected
    // row stops at the last special; the two cells after it are not compared.
    PlayFinale({"@ - - R*+i3 - - G|+j2 - G"}, 0);
    EXPECT_TRUE(Shows({"_ - - _ - - _"}));
}

TEST_F(FinaleTest, RaisesTheClearLevelButNeverLowersIt) {
    GameCore& core = GameCore::Instance();
    PlayFinale({"R"}, 0);
    // Start gives the stage the index 1, so clearing it raises the level to 1 and must leave a 7
    // as it is.
    EXPECT_EQ(core.iClearLevel(), 1);
    core.SetClearLevel(7);
    PlayFinale({"R"}, 0);
    EXPECT_EQ(core.iClearLevel(), 7);
}

} // namespace
} // namespace orlivane
