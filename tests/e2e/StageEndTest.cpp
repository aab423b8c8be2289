/*
 * Covers how a stage ends: won, lost, out of moves, stuck, left from a pause or cut off by closing
 * the window. Most tests begin a stage with a given goal, play kClearSlates and then either settle
 * to the result or stop at a chosen moment by stepping until a condition on the GameManager holds.
 * They compare popups, game state, clear level, stars and coins. Saves outlast a new Begin, so the
 * loops set back whatever an earlier round has changed. Where a check follows a tap without a
 * settle, the change has to be immediate.
 */
#include "StageTest.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

namespace orlivane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The slates' moves don't bring nine of these blocks, so the single move is spent and the goal
// stays open.
const std::string kOneMoveShort = "goal Block P 9;moves 1";

using MainRoad = StageTest;

TEST_F(MainRoad, LeadsFromTheTitleThroughAResultToTheNextStageAndTheLobby) {
    Define(StageText(1, "goal bSlate;moves 4;score 400") + StageText(2, "goal bSlate;moves 3"));
    // The tutorial has to be dismissed before the board takes the moves, and it comes up in both
    // of these stages.
    const auto clear = [this] {
        Play("settle; tap BtnCheck; settle"); // the tutorial
        Play(kClearSlates + "settle");
    };
    Play("start; tap Btn_Start");
    clear();
    // A clear pays 10 coins on top of the 500 that a new player has.
    EXPECT_THAT(Play("state"), AllOf(HasSubstr(R"("popups":["ResultPopup"],"game_state":"ResultClear")"),
                                     HasSubstr(R"("coins":510)"), HasSubstr(R"("clear_level":1)")));
    EXPECT_EQ(TextAt("Top/Level/Label"), "Stage 1");
    // The result shows the full total at once, even while miStageScore is still counting up to it.
    EXPECT_EQ(TextAt("Center/YourScoreAmountText"), std::to_string(Manager().miTargetScore));
    EXPECT_EQ(Manager().StageStars(1), 3);

    // The second stage starts with its own three moves and with nothing carried over from the
    // first score.
    EXPECT_THAT(Play("tap BtnNext; settle; state"), HasSubstr(R"("stage":2,"map":0,"moves":3,"score":0)"));
    clear();
    Play("tap BtnNext");
    SettlePastAdvert();
    EXPECT_EQ(driver.GetWorld().SceneName(), "Lobby") << "there is no stage after the last";
    EXPECT_EQ(TimesLogged("StageClear"), 2);
}

using Result = StageTest;

TEST_F(Result, KeepsTheBestStarsButPaysForEveryClear) {
    Begin("goal bSlate;moves 20;score 8000");
    // A better result from before, which the clear below must not lower.
    Manager().SetStageStars(12, 3);
    Play(kClearSlates + "settle; wait 1");
    const int stars = Manager().GetEarnedStarCount();
    // The test needs a clear that is worse than the three stars already held; with three earned it
    // would show nothing, so it stops here.
    ASSERT_THAT(stars, testing::AnyOf(1, 2));
    EXPECT_EQ(Manager().StageStars(12), 3);
    // The box collects the stars of this clear, not the best ones kept for the stage.
    EXPECT_EQ(Manager().StarBoxCount(), stars);
    EXPECT_EQ(TextAt("Bottom/BtnStarCount/Label"), std::to_string(stars) + "/10");
    EXPECT_EQ(Manager().PeekUIFocus()->Get<Sprite>("Deco_Win/Stars/Star1").Name(), "Clear_StarYellow");
    EXPECT_EQ(Manager().PeekUIFocus()->Get<Sprite>("Deco_Win/Stars/Star3").Name(), "Clear_StarGrey");

    Play("tap ADBtn; wait 5.5; tap BtnAdvertClose; settle");
    // 500 to begin with, 10 for the clear and 100 for the advert that was watched to its end.
    EXPECT_EQ(Manager().iCoin(), 610);
}

TEST_F(Result, RatesThePointsThatAreStillRollingIn) {
    Begin("goal bSlate;moves 1;score 900000");
    // Adds enough points for three stars in one go, so that the shown score is still far behind
    // when the result comes.
    Manager().UpdateMission_Score(900000);
    Play(kClearSlates + "settle");
    // Makes sure that the count is really unfinished; otherwise the stars below would prove
    // nothing about points still to come.
    ASSERT_LT(Manager().miStageScore, 900000);
    EXPECT_EQ(Manager().StageStars(12), 3);
    EXPECT_EQ(TextAt("Center/YourScoreAmountText"), std::to_string(Manager().miTargetScore));
}

TEST_F(Result, ACoinAdvertThatWasClosedEarlyDoesNotPayWithALaterReward) {
    Begin(kOneMoveShort);
    // The back gives up the stage, and the coin advert on the failed result is closed after one
    // second, before it has earned anything.
    Play(kClearSlates + "settle; back; settle; tap ADBtn; wait 1; tap BtnAdvertClose; settle; tap BtnRetry");
    SettlePastAdvert();
    Play("tap BtnAD; wait 5.5; tap BtnAdvertClose; settle");
    EXPECT_EQ(TimesLogged("c_ad_reward"), 1);
    // The later advert is watched whole and logs the one reward. Had the coins of the first stayed
    // pending, they would be paid now and the purse would hold 600.
    EXPECT_EQ(Manager().iCoin(), 500);
}

using Closing = StageTest;

/// Closing the window quits at once, seconds before the result of a stage that is being celebrated.
TEST_F(Closing, KeepsTheWinOfAStageThatIsStillCelebratedAndPaysItOnce) {
    // Where to stop, the condition that marks it, what must have been kept, and any commands to
    // play before the window closes. At the winning move the win is not yet decided, so nothing is
    // kept; from the logo on all of it is.
    const struct {
        const char* moment;
        bool (*reached)(const GameManager&);
        int clearLevel, stars, coins;
        std::string then;
    } cases[]{
        {"the winning move", [](const GameManager& game) { return game.mGameState == GameState::BlockWait; },
         0, 0, 500},
        // The stars count the points that the finale will add for the moves left.
        {"the logo", [](const GameManager& game) { return game.mbStageComplete; }, 12, 3, 510},
        {"the finale", [](const GameManager& game) { return game.mGameState == GameState::Finale; }, 12, 3,
         510},
        {"the settle after its blasts",
         [](const GameManager& game) {
             // BlockWait also occurs in the winning move, and mbShowStageClear tells the two
             // apart.
             return game.mbShowStageClear && game.mGameState == GameState::BlockWait;
         },
         12, 3, 510},
        {"the result", [](const GameManager& game) { return game.mGameState == GameState::ResultClear; }, 12,
         3, 510},
        {"the lobby after it",
         [](const GameManager& game) { return game.mGameState == GameState::ResultClear; }, 12, 3, 510,
         "settle; tap BtnClose; settle"},
    };
    for (const auto& [moment, reached, clearLevel, stars, coins, then] : cases) {
        Begin("goal bSlate");
        // The round before has left its win in the saves, which would hide one that this round
        // fails to keep.
        Manager().SetClearLevel(0);
        Manager().SetStageStars(12, 0);
        Manager().SetStarBoxCount(0);
        Manager().SetCoin(500);
        Play(kClearSlates);
        driver.RunUntil(moment, [&] { return reached(Manager()); });
        Play(then);
        driver.GetWorld().Quit();
        // The start reads everything back from the saves, so the checks below see what was written
        // and not what was in memory. A second payment would show as 520 coins or six stars in the
        // box.
        Play("wait 10; start"); // steps that come after all must not pay again
        EXPECT_EQ(Manager().iClearLevel(), clearLevel) << moment;
        EXPECT_EQ(Manager().StageStars(12), stars) << moment;
        EXPECT_EQ(Manager().StarBoxCount(), stars) << moment;
        EXPECT_EQ(Manager().iCoin(), coins) << moment;
    }
}

using OutOfMoves = StageTest;

TEST_F(OutOfMoves, FiveMoreCostFiveHundredCoinsOrAnAdvert) {
    // The purse begins with exactly 500. The double tap must charge once and, with nothing left,
    // must not go on to ask about the shop, which the empty list of popups below confirms.
    const std::pair<std::string, int> cases[]{{"tap BtnRewardAD; wait 5.5; tap BtnAdvertClose", 500},
                                              {"tap BtnPlayOn; tap BtnPlayOn", 0}};
    for (const auto& [way, coinsLeft] : cases) {
        Begin(kOneMoveShort);
        Play(kClearSlates + "settle");
        EXPECT_THAT(driver.Popups(), ElementsAre("NoMovesPopup"));
        EXPECT_THAT(Play(way + "; settle; state"),
                    HasSubstr(R"("popups":[],"game_state":"InputWait","stage":12,"map":0,"moves":5,)"));
        EXPECT_EQ(Manager().iCoin(), coinsLeft);
    }
}

TEST_F(OutOfMoves, WithoutTheCoinsItAsksAboutTheShopAndGivingUpFailsTheStage) {
    Begin(kOneMoveShort);
    // One coin short of the price.
    Manager().SetCoin(499);
    Play(kClearSlates + "settle; tap BtnPlayOn; settle");
    EXPECT_THAT(driver.Popups(), ElementsAre("NoMovesPopup", "MsgPopup"));
    Play("tap BtnNo; settle; tap BtnQuit; settle");
    EXPECT_THAT(Play("state"), AllOf(HasSubstr(R"("popups":["ResultPopup"],"game_state":"ResultFail")"),
                                     HasSubstr(R"("coins":499)"), HasSubstr(R"("clear_level":0)")));
    // The result lists the goal that was missed, the purple blocks.
    EXPECT_EQ(Manager().PeekUIFocus()->Get<Sprite>("Deco_Lose/GoalClear/Grid/Icon/GoalIcon").Name(),
              "Purple");
    EXPECT_FALSE(Manager().PeekUIFocus()->Child("Center/BtnNext").IsActive());
}

using DeadEnd = StageTest;

TEST_F(DeadEnd, HandsOverToTheResultAtOnce) {
    for (const std::string way : {"tap BtnCheck", "back"}) {
        // No colour appears three times on this board (two R, two G, one B, one Y), so no swap can
        // line up three.
        Begin("goal Block P 9", ";  R G B;  Y R G");
        EXPECT_THAT(driver.Popups(), ElementsAre("DeadEndPopup"));
        Play(way);
        EXPECT_THAT(driver.Popups(), ElementsAre("ResultPopup"));
    }
}

using HandOver = StageTest;

TEST_F(HandOver, APopupThatGivesWayAtOnceLeavesTheFocusAndPlaysItsCloseBeneathTheNext) {
    std::string upToEleven; // the review prompt comes after stage 10, unless that is the last
    for (int stage = 1; stage <= 11; ++stage)
        upToEleven += StageText(stage, "goal bSlate");
    // How to reach a popup, the answer that closes it, its name, and what Popups() must list right
    // after the answer. The message about the shop is followed by nothing at first; the coin shop
    // opens only later.
    const struct {
        std::string stages;
        int stage;
        std::string reaching, answer, closing;
        std::vector<std::string> next;
    } cases[]{
        {StageText(12, "goal Block P 9", ";  R G B;  Y R G"),
         12,
         "",
         "tap BtnCheck",
         "DeadEndPopup",
         {"ResultPopup"}},
        {StageText(12, kOneMoveShort),
         12,
         kClearSlates + "settle; tap BtnPlayOn; settle",
         "tap BtnYes",
         "MsgPopup",
         {}},
        {upToEleven, 10, kClearSlates + "settle", "tap BtnNext", "ResultPopup", {"StoreSuggestionPopup"}},
    };
    for (const auto& [stages, stage, reaching, answer, closing, next] : cases) {
        Define(stages);
        Play("start " + std::to_string(stage) + "; settle");
        // An empty purse makes BtnPlayOn ask about the shop, which the second case relies on.
        Manager().SetCoin(0);
        Play(fmt::format("{};{}", reaching, answer));
        EXPECT_THAT(driver.Popups(), testing::ElementsAreArray(next)) << closing;
        // A closing popup is off the list of popups at once but stays under the root while its
        // animation plays. Within 0.3 seconds it must be gone from there too.
        EXPECT_TRUE(Manager().mPopupRoot->Find(closing)) << closing;
        Play("wait 0.3");
        EXPECT_FALSE(Manager().mPopupRoot->Find(closing)) << closing;
    }
}

using Pause = StageTest;

TEST_F(Pause, HoldsTheGameAndKeepsTouchesFromTheBoard) {
    Begin("goal bSlate");
    for (const std::string way : {"back", "tap BtnClose", "tap BtnX"}) {
        // Going to the background while already paused must not stack a second pause. The moves
        // are then played against the board beneath, and the 20 moves still left below show that
        // none of them got through.
        Play("back; background; foreground; settle;" + kClearSlates);
        EXPECT_THAT(driver.Popups(), ElementsAre("PausePopup"));
        EXPECT_EQ(driver.GetWorld().Time().Scale(), 0);
        EXPECT_THAT(Play(way + "; settle; state"),
                    AllOf(HasSubstr(R"("popups":[])"), HasSubstr(R"("moves":20)")));
    }
}

TEST_F(Pause, ASecondThatOpensAsTheFirstLeavesDoesNotStrandEither) {
    Begin("goal bSlate");
    // The second back starts the first popup closing, the return from the background opens another
    // during that, and the last back has to close the new one.
    Play("back; settle; back; background; foreground; step; back; settle");
    EXPECT_THAT(driver.Popups(), IsEmpty());
}

TEST_F(Pause, ShowsAndFlipsTheSoundSwitches) {
    Begin("goal bSlate");
    const auto icon = [this](std::string_view path) {
        return Manager().PeekUIFocus()->Get<Sprite>(path).Name();
    };
    // Closing and reopening the popup shows that the icons are drawn from the stored switches and
    // not merely flipped by the tap.
    Play("back; settle; tap BtnBGM; back; settle; back; settle");
    EXPECT_EQ(icon("Center/BtnBGM/Icon"), "icon_music_push");
    EXPECT_EQ(icon("Center/BtnWave/Icon"), "icon_effect_normal");
    Play("tap BtnWave");
    EXPECT_EQ(icon("Center/BtnWave/Icon"), "icon_effect_push");
    EXPECT_TRUE(SoundManager::Instance().bEffectWaveMute);
}

/// Paused in its last move, which ends under the fade of the way out.
TEST_F(Pause, AStageLeftInItsLastMoveIsNeitherWonNorLost) {
    // The move would win the first stage and lose the second, so both outcomes are tried with both
    // ways out.
    for (const std::string& stage : {std::string("goal bSlate"), kOneMoveShort}) {
        for (const std::string way : {"tap BtnRetry", "tap BtnList"}) {
            Begin(stage);
            bool decided = false;
            // Looks after every step and remembers, since a state reached under the fade could be
            // gone again by the end.
            driver.afterStep = [&] {
                decided |= Manager().mbStageComplete || Manager().mGameState == GameState::ResultFail;
            };
            // The pause comes straight after the move, before the board has settled and the
            // outcome is known.
            Play(kClearSlates + "background; foreground; settle;" + way);
            SettlePastAdvert();
            Play("wait 5");
            // The hook refers to a local of this round, so it has to go before that variable does.
            driver.afterStep = nullptr;
            EXPECT_FALSE(decided) << stage << ", " << way;
        }
    }
}

/// Leaving from a pause would throw the win away, which is written only with the result.
TEST_F(Pause, NeverComesOverAWonStageWhichGoesOnToItsResult) {
    const std::pair<const char*, bool (*)(const GameManager&)> moments[]{
        {"the logo", [](const GameManager& game) { return game.mbStageComplete; }},
        {"the finale", [](const GameManager& game) { return game.mGameState == GameState::Finale; }},
        {"the settle after its blasts",
         [](const GameManager& game) {
             // The state alone would also match the move before the win, so the flag is needed as
             // well.
             return game.mbShowStageClear && game.mGameState == GameState::BlockWait;
         }},
    };
    for (const auto& [moment, reached] : moments) {
        // The three ways into a pause: leaving the app, the back key and the button on the stage.
        for (const std::string way : {"background; foreground", "back", "tap BtnOption"}) {
            Begin("goal bSlate");
            Manager().SetClearLevel(0);
            Manager().SetStageStars(12, 0);
            // Earlier rounds have added their 10 coins to the saved purse, so the starting amount
            // is read afresh.
            const int coins = Manager().iCoin();
            Play(kClearSlates);
            driver.RunUntil(moment, [&] { return reached(Manager()); });
            Play(way);
            // Checked without a settle, so even a pause that opened only briefly would be seen.
            EXPECT_THAT(driver.Popups(), IsEmpty()) << moment << ", " << way;
            EXPECT_THAT(Play("settle; state"),
                        HasSubstr(R"("popups":["ResultPopup"],"game_state":"ResultClear")"))
                << moment << ", " << way;
            EXPECT_EQ(Manager().iClearLevel(), 12) << moment << ", " << way;
            EXPECT_EQ(Manager().StageStars(12), 3) << moment << ", " << way;
            EXPECT_EQ(Manager().iCoin(), coins + 10) << moment << ", " << way;
        }
    }
    // Goes on from the result of the last round: once the win is kept, a retry starts the stage
    // anew with all its moves.
    Play("tap BtnRetry");
    SettlePastAdvert();
    EXPECT_THAT(Play("state"), HasSubstr(R"("stage":12,"map":0,"moves":20,"score":0)"));
}

TEST_F(Pause, ARetryTakesThePopupsBeneathItAway) {
    Begin("goal bSlate");
    // With none of the item left, its button opens the shop, which is the popup to be covered by
    // the pause.
    Manager().SetItemNum(0, 0);
    Play("tap BtnItem1; settle; background; foreground; settle");
    EXPECT_THAT(driver.Popups(), ElementsAre("SkillShopPopup", "PausePopup"));
    Play("tap BtnRetry");
    SettlePastAdvert();
    EXPECT_THAT(driver.Popups(), IsEmpty());
}

} // namespace
} // namespace orlivane
