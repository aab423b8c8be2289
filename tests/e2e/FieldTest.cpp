/*
 * Plays whole stages through the driver and checks what the player meets on the field: the goal
 * popup, the figures at the top, drags, shuffles, popups, boosters and adverts. A test defines or
 * begins a stage from a short text, sends commands with Play, and then reads labels, sprites or
 * the manager's state. Time moves only as the driver steps, so "settle", a wait or RunUntil
 * decides at which moment a check looks. Several tests leave out the settling on purpose, to act
 * while something is still moving.
 */
#include "StageTest.h"

#include "board/model/CellData.h"
#include "engine/base/Screen.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "screens/field/FieldUI.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// No purple block ever comes.
const std::string kEndless = "goal Block P 9";

// Booster and Offer further down are aliases of this class, so a change to these helpers reaches
// their tests as well.
class InGame : public StageTest {
protected:
    // InputWait alone does not mean that a touch gets through: it also holds while the few-moves
    // banner is up and while the pick axe is on its way, and both keep the player out.
    bool InPlay() { return Manager().mGameState == GameState::InputWait; }
    double Now() { return driver.GetWorld().Time().Now(); }
    Vec2 PlaceOf(int cell) { return screen::FromWorld(Manager().GetCellData(cell)->WorldPosition()); }

    /// A drag through these offsets from a cell, with the finger left down.
    void Drag(int cell, std::initializer_list<Vec2> offsets) {
        Input& input = driver.GetWorld().GetInput();
        // Rounded, so that an offset of 40 or 41 arrives as exactly that and the tests can probe
        // the limit between them.
        const Vec2 start = glm::round(PlaceOf(cell));
        input.PointerDown(start);
        // All the moves arrive before the one step below, so a drag of several offsets is handled
        // without a frame in between.
        for (Vec2 offset : offsets)
            input.PointerMove(start + offset);
        driver.Step();
    }

    void Lift() {
        // Lets go in the corner of the screen and not where the drag ended, so no test may rely on
        // the place of the release.
        driver.GetWorld().GetInput().PointerUp({0, 0});
        driver.Step();
    }

    int LitStars() {
        const auto isLit = [](const Object* star) { return star->Get<Sprite>().Name() == "StarYellow"; };
        return static_cast<int>(
            std::ranges::count_if(Field("Top/TopBar/ProgressBar/Star").Children(), isLit));
    }
};

TEST_F(InGame, TheGoalPopupKeepsTheBoardShutUntilItHasLeft) {
    Define(StageText(12, "goal bSlate;goal Block B 7"));
    // Times the way from the end of "start 12" to the first moment the board takes a move. The
    // half second is added to both figures alike: 3.15 stands for 2.65 measured, and 2.1 for 1.6.
    const auto secondsToPlay = [this](const std::string& commands) {
        Play("start 12");
        const double fadedIn = Now();
        Play(commands);
        driver.RunUntil("play", [this] { return InPlay(); });
        return Now() - fadedIn + 0.5;
    };
    // Neither the back key nor a trip to the background shortens the popup or opens another one
    // over it.
    EXPECT_NEAR(secondsToPlay("wait 1; back; background; foreground"), 3.15, 0.05);
    EXPECT_THAT(driver.Popups(), IsEmpty());
    // The tap sends the popup off about a second sooner. The move that follows at once comes too
    // early and must be lost, which is why all three slates are still to do.
    EXPECT_NEAR(secondsToPlay("wait 1; tap GoalPush;" + kClearSlates), 2.1, 0.05);
    EXPECT_EQ(TextAt("GoalPush/Grid/Goal/Label"), "3");
    EXPECT_THAT(ShownGoals(), ElementsAre("3", "7"));
}

TEST_F(InGame, BlockAndPotGoalsShowWhatIsLeftWhereverTheGoalsAreListed) {
    Define(StageText(12, "goal Block P 5;goal DisColor pP;moves 1",
                     ";  P P B P G;  pP B Y G B;  B Y G B Y;  Y G B Y G;  G G Y B B"));
    // Starts from whichever screen holds the UI focus at the time of the call, so the game has to
    // settle before the list on a newly opened screen is read.
    const auto icons = [this](std::string_view grid) {
        std::vector<std::string> names;
        for (const Object* goal : Manager().PeekUIFocus()->Child(grid).Children())
            names.emplace_back(goal->Get<Sprite>("GoalIcon").Name());
        return names;
    };
    Play("start 12");
    EXPECT_THAT(icons("GoalPush/Grid"), ElementsAre("Purple", "DisBlock_Purple"));
    EXPECT_EQ(TextAt("GoalPush/Grid/Goal/Label"), "5");
    Play("settle");
    EXPECT_THAT(icons("Top/TopBar/Mission/Grid"), ElementsAre("Purple", "DisBlock_Purple"));
    EXPECT_THAT(ShownGoals(), ElementsAre("5", "1"));

    // No icon flies to these goals, so the list follows in the very step that counts.
    Play(kClearSlates);
    // RunUntil stops in the step in which the third gem is counted, and the label is read without
    // another step: 5 - 3 leaves 2.
    driver.RunUntil("the gems", [this] { return Manager().GetMissionBlockCount(0) == 3; });
    EXPECT_EQ(ShownGoals()[0], "2");
    driver.RunUntil("the pot", [this] { return Manager().GetGoalRemainder(1) == 0; });
    EXPECT_THAT(ShownGoals(), ElementsAre("2", "done"));

    // The stage has a single move and the swipe has used it with two gems missing, so the game
    // offers to quit.
    Play("settle; tap BtnQuit; settle");
    EXPECT_THAT(icons("Deco_Lose/GoalClear/Grid"), ElementsAre("Purple", "DisBlock_Purple"));
}

/// New blocks wait in slots beyond the first cell of each chain, over Veska and in the gaps of the board's
/// outline, and come in from there. The first move refills three chains from one slot each, the others chains
/// that start in a notch of the outline, from three slots and from one.
TEST_F(InGame, NothingOfABlockShowsOutsideTheBoardsFrameAsItRefills) {
    for (const auto& [stage, move] :
         {std::pair{5, "swipe 23 right"}, {5, "swipe 43 down"}, {6, "swipe 38 down"}}) {
        SCOPED_TRACE(move);
        Play(fmt::format("start {}; settle; tap BtnCheck; settle", stage));
        // A set of squares, one for each cell with a back tile, and not one big rectangle, because
        // a block that shows in a notch of the outline is outside too.
        std::vector<Rect> frame;
        for (int index = 0; index < 81; ++index)
            if (const CellData* cell = Manager().GetCellData(index); cell && cell->HasBackTile())
                frame.push_back(cell->Owner().WorldTransform().Bounds(Rect::Around(Vec2{0}, Vec2{75})));
        const auto inFrame = [&](Vec2 point) {
            return std::ranges::any_of(frame, [&](const Rect& square) { return square.Contains(point); });
        };
        Play(move);
        // Counts the sightings of a drawn block whose centre is outside the frame. Without any,
        // the move has refilled nothing from beyond the frame, and the empty result would prove
        // nothing.
        int entering = 0;
        std::string shown;
        for (int step = 0; step < 90 && shown.empty(); ++step) {
            driver.Step();
            for (const Object* block : Field("Center/Block/List/BlockList").Children()) {
                const Sprite& sprite = block->Get<Sprite>("BaseImg");
                // Hidden, empty and all but transparent sprites cannot be seen, so they may be
                // anywhere.
                if (!sprite.Owner().IsActiveInHierarchy() || !sprite.Frame() || sprite.Alpha() < 0.01f)
                    continue;
                const Rect box = sprite.Owner().WorldTransform().Bounds(sprite.Bounds());
                entering += inFrame(box.Centre()) ? 0 : 1;
                // Tests 49 points of each sprite, at 0.05, 0.20 and so on up to 0.95 of its width
                // and height. The outermost edge is left out, so a block that merely touches the
                // frame does not count.
                for (float u = 0.05f; u < 1; u += 0.15f)
                    for (float v = 0.05f; v < 1; v += 0.15f)
                        if (const Vec2 point = box.min + box.Size() * Vec2{u, v};
                            !inFrame(point) && !Panel::IsClippedAt(sprite.Owner(), point))
                            shown = fmt::format("{} at step {}", block->Name(), step);
            }
        }
        EXPECT_EQ(shown, "");
        EXPECT_GT(entering, 0);
    }
}

/// An icon that lands on its goal, and pulses there, must not hide the figure of what is left.
TEST_F(InGame, AGoalsCountIsDrawnOverTheIconsThatLandOnIt) {
    Begin("goal bSlate");
    // Pairs compare by their first member and then by the second, so the panel decides and the
    // widget's own depth matters only between equals: (2, 0) lies over (1, 50). A widget without a
    // panel counts as being on depth 0.
    const auto rank = [](const Widget& widget) {
        const Panel* panel = Panel::Above(widget.Owner());
        return std::pair{panel ? panel->Depth() : 0, widget.Depth()};
    };
    const auto box = [](const Widget& widget) {
        return widget.Owner().WorldTransform().Bounds(widget.Bounds());
    };
    const Label& count = Field("Top/TopBar/Mission/Grid").ChildAt(0).Get<Label>("Label");
    Play(kClearSlates);
    int overlaps = 0;
    for (int step = 0; step < 120; ++step) {
        driver.Step();
        for (const Object* flyer : Manager().mPoolMissionBlockList->Children()) {
            if (!flyer->IsActiveInHierarchy())
                continue;
            const Sprite& icon = flyer->Get<Sprite>("Sprite");
            // The order matters only where the icon really covers part of the label.
            if (!box(icon).Intersection(box(count)).HasArea())
                continue;
            ++overlaps;
            EXPECT_GT(rank(count), rank(icon)) << "step " << step;
        }
    }
    // Makes sure that icons did pass over the figure; otherwise the loop could end without one
    // comparison.
    EXPECT_GT(overlaps, 10);
}

TEST_F(InGame, TheHudFollowsTheStageAndStartsOverOnARetry) {
    // The purple goal can't be met, so the stage goes on after the last slate and the figures can
    // still be read.
    Begin("goal bSlate;" + kEndless + ";score 2000");
    Play(kClearSlates + "settle; wait 2");
    EXPECT_THAT(ShownGoals(), ElementsAre("done", "9"));
    EXPECT_EQ(TextAt("Top/TopBar/MoveCount/Label"), "19");

    // The call adds to the score, and clearing the slates has already earned some. Taking that off
    // first brings the total to 1,400 whatever the move was worth.
    Manager().UpdateMission_Score(1400 - Manager().miTargetScore);
    Play("wait 3");
    EXPECT_EQ(TextAt("Top/TopBar/Score/Label"), "1,400");
    EXPECT_EQ(LitStars(), 2);

    Play("tap BtnOption; settle; tap BtnRetry");
    SettlePastAdvert();
    EXPECT_THAT(ShownGoals(), ElementsAre("3", "9"));
    EXPECT_EQ(TextAt("Top/TopBar/Score/Label"), "0");
    EXPECT_EQ(TextAt("Top/TopBar/MoveCount/Label"), "20");
    EXPECT_EQ(LitStars(), 0);
}

// 1,400 reads as a fraction in German.
TEST_F(InGame, TheScoreGroupsItsDigitsAsTheLanguageWritesThem) {
    // Set before the stage begins, so that the field is set up in this language.
    driver.device.language = "de-DE";
    Begin("goal bSlate;" + kEndless + ";score 2000");
    Manager().UpdateMission_Score(1400 - Manager().miTargetScore);
    Play("wait 3");
    EXPECT_EQ(TextAt("Top/TopBar/Score/Label"), "1.400");
}

TEST_F(InGame, ADragSwapsOnceItPassesFortyAndSidewaysFirst) {
    constexpr int kNoSwap = -1;
    const struct {
        int cell;
        std::initializer_list<Vec2> offsets;
        int reaches;
    } cases[]{
        {40, {{30, 35}}, kNoSwap},
        {40, {{40, 0}}, kNoSwap},
        {40, {{30, 35}, {41, 35}}, 41},
        {40, {{-50, -60}}, 39},
        {40, {{10, 41}}, 31},
        {40, {{0, -41}}, 49},
        {20, {{-50, 0}, {50, 0}}, kNoSwap}, // the border has used the drag up
    };
    Begin(kEndless);
    for (const auto& [cell, offsets, reaches] : cases) {
        Drag(cell, offsets);
        // Read while the finger is still down, since the swap starts during the drag. Settling
        // afterwards brings the board to rest for the next case.
        EXPECT_EQ(Manager().miMovedIdx1, reaches);
        Lift();
        Play("settle");
    }
}

TEST_F(InGame, ABoardWithoutAMoveIsShuffledEvenAfterADragThatCameToNothing) {
    Define(StageText(12, kEndless, ";  R G B Y R;  B Y R G B;  R G B Y R;  B Y R G B;  R G B Y R"));
    Play("start 12");
    driver.RunUntil("play", [this] { return InPlay(); });
    // Twenty is under the limit of forty, so no swap comes of it. The finger then rests on the
    // board for a second, and the shuffle still has to start once it is lifted.
    Drag(40, {{20, 0}});
    Play("wait 1");
    Lift();
    // The tap falls into the shuffle and must be ignored: the state lists no popup, and the
    // shuffle has cost no move.
    Play("wait 1; tap BtnOption");
    EXPECT_EQ(TextAt("Shuffle/Label"), "Shuffle~!");
    EXPECT_THAT(Play("settle; state"), AllOf(HasSubstr(R"("popups":[])"), HasSubstr(R"("moves":20)")));
}

TEST_F(InGame, TheFewMovesBannerKeepsThePlayerOutAndCostsNoMove) {
    Begin(kEndless + ";moves 6");
    Play(kClearSlates);
    driver.RunUntil("the banner", [this] { return Field("Shuffle").IsActive(); });
    EXPECT_EQ(TextAt("Shuffle/Label"), "5 moves left!");
    // Both are sent while the banner is up. The booster must not open and the swipe must not
    // count, so five moves are left at the end.
    Play("tap BtnItem1; swipe 49 down");
    EXPECT_TRUE(InPlay());
    EXPECT_FALSE(Manager().mFieldUI->IsOpenSkillUI());
    EXPECT_THAT(Play("settle; state"), HasSubstr(R"("moves":5)"));
}

TEST_F(InGame, OnlyTheMapInPlayIsSeenAndARetryReturnsToTheFirst) {
    // Each map has three slates and the goal counts both, hence 6 at first and 3 once the first
    // map is cleared.
    Begin("goal bSlate", std::string(" panel 4") + kSlates + "map panel 2" + kSlates);
    const auto isSeen = [this](int map) {
        return Manager().GetCellData(map, 40)->Owner().IsActiveInHierarchy();
    };
    const Vec2 middle = PlaceOf(40);
    EXPECT_NEAR(middle.x, 360, 0.01);
    EXPECT_FALSE(isSeen(1));
    EXPECT_THAT(ShownGoals(), ElementsAre("6"));

    EXPECT_THAT(Play(kClearSlates + "settle; wait 2; state"), HasSubstr(R"("map":1)"));
    EXPECT_NEAR(glm::distance(PlaceOf(40), middle), 0, 0.01);
    EXPECT_TRUE(isSeen(1) && !isSeen(0));
    EXPECT_THAT(ShownGoals(), ElementsAre("3"));

    Play("tap BtnOption; settle; tap BtnRetry");
    SettlePastAdvert();
    EXPECT_NEAR(glm::distance(PlaceOf(40), middle), 0, 0.01);
    // Two clearings are needed to win again, one for each map. That shows the retry has gone back
    // to the first map and laid its slates anew.
    Play(kClearSlates + "settle;" + kClearSlates + "settle");
    EXPECT_THAT(driver.Popups(), ElementsAre("ResultPopup"));
}

TEST_F(InGame, EveryPopupOverTheBoardCatchesTheTouchesMeantForIt) {
    // With the carpet selected, a touch on a cell would spend it.
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"background; foreground", {"PausePopup"}},
        {"tap BtnItem1", {"SkillShopPopup"}},
        {"tap BtnItem1; settle; tap BtnBuy", {"CoinShopPopup"}},
        {"tap BtnItem1; settle; tap BtnBuy; settle; tap Button/BtnAd", {"CoinShopPopup", "MsgPopup"}},
    };
    std::string rows; // its bottom row lies below the frame of every popup
    // Fills all 81 cells, since the usual board has no cell in the bottom row to tap.
    for (int row = 0; row < 9; ++row)
        rows += ";  . . . . . . . . .";
    for (const auto& [opening, popups] : cases) {
        Begin(kEndless, rows);
        // These three make the openings work: with none of the first booster its button opens the
        // shop, with one of the second it can be selected, and without coins the purchase leads on
        // to the coin shop.
        Manager().SetItemNum(0, 0);
        Manager().SetItemNum(1, 1);
        Manager().SetCoin(0);
        Play("tap BtnItem2; settle;" + opening + "; settle");
        ASSERT_THAT(driver.Popups(), testing::ElementsAreArray(popups)) << opening;
        const std::string before = Play("state");
        // Cell 80 is the last one, at the bottom right. Comparing the whole state catches a spent
        // booster as well as a changed move count.
        Play("tap-cell 80; settle");
        EXPECT_EQ(Play("state"), before) << opening;
    }
}

TEST_F(InGame, AFingerThatWasOnTheBoardBeforeAPopupMovesNothing) {
    Begin(kEndless);
    for (const std::string opening : {"back", "background; foreground"}) {
        Drag(40, {{10, 0}});
        Play(opening);
        // Sixty to the right of the same starting point would swap 40 with 41 if the drag begun
        // before the popup were still alive.
        driver.GetWorld().GetInput().PointerMove(glm::round(PlaceOf(40)) + Vec2{60, 0});
        driver.Step();
        EXPECT_EQ(Manager().miMovedIdx1, -1) << opening;
        Lift();
        // The back key closes the popup that the opening brought up, so that the next round starts
        // on a free board.
        Play("settle; back; settle");
        EXPECT_THAT(Play("state"), HasSubstr(R"("moves":20)")) << opening;
    }
}

TEST_F(InGame, VeskaCheersByRankAndAllThroughAClear) {
    Begin(kEndless);
    // Returns what is playing after the wait, which may be an earlier clip that outranks the one
    // asked for.
    const auto cheer = [this](std::string_view clip, bool loop, float seconds) {
        Manager().mFieldUI->PlayCharacterAni(clip, loop);
        driver.Wait(seconds);
        return Field("CharacterPanel/Character").Get<Skeleton>().AnimationName();
    };
    EXPECT_EQ(cheer(kSmallCheer, false, 0.1f), kSmallCheer);
    EXPECT_EQ(cheer(kBigCheer, false, 0.1f), kBigCheer);
    // The big cheer is only 0.1 seconds old, so the small one must not cut it short. The reverse,
    // just above, is allowed.
    EXPECT_EQ(cheer(kSmallCheer, false, 0.1f), kBigCheer);
    EXPECT_EQ(cheer(kBigCheer, false, 1.3f), "idle_ingame");
    // Leaves a single big cheer running, so that the looping one has to take over from the same
    // clip. It still plays five seconds later, while a single one is over within 1.3.
    cheer(kBigCheer, false, 0.1f);
    EXPECT_EQ(cheer(kBigCheer, true, 5), kBigCheer);
}

using Booster = InGame;

TEST_F(Booster, IsPutBackByAnyOfFourWays) {
    Begin(kEndless);
    for (const std::string way : {"tap BtnItem2", "tap SkillPopupCloseBtn", "tap Fade", "back"}) {
        // Choosing the second booster while the first is chosen switches to it, as the title
        // shows.
        Play("tap BtnItem1; tap BtnItem2; settle");
        EXPECT_EQ(TextAt("SkillPopup/TitleLabel"), "Magic Carpet");
        // The tap on the cell is the proof: had the carpet stayed chosen, it would have been spent
        // and the items would no longer read [1,1,1].
        EXPECT_THAT(Play(way + "; settle; tap-cell 40; state"),
                    AllOf(HasSubstr(R"("popups":[])"), HasSubstr(R"("items":[1,1,1])")))
            << way;
    }
}

TEST_F(Booster, IsSpentOnlyWhereItCanWorkAndCostsNoMove) {
    // Where it can't work it stays chosen, and a tap on a cell is told so; a hole is no cell.
    enum Outcome { Spent, Refused, Missed };
    // Each target is put on cell 42, the last in the third row of the small board. With "-" there
    // is no cell to hit, so the tap is neither spent nor refused: two boosters are left, the panel
    // stays open and no sound is played.
    const std::tuple<int, std::string, Outcome> cases[]{
        {1, "G", Spent},    {1, "f1", Spent},   {1, "bg", Spent},   {1, "t1", Refused},    {1, "A1", Refused},
        {1, "-", Missed},   {2, "A1", Spent},   {2, "e>", Refused}, {3, "G", Spent},       {3, "@", Spent},
        {3, "m0", Refused}, {3, "f1", Refused}, {3, "G+i1", Spent}, {3, "co+i1", Refused},
    };
    const auto refusals = [this] {
        // A refusal can be told from a miss only by its sound, so the plays of "BtnCancel" are
        // counted before and after.
        return std::ranges::count(audio.Plays(), "BtnCancel", &RecordingAudio::Play::clip);
    };
    for (const auto& [button, target, outcome] : cases) {
        SCOPED_TRACE(target);
        Begin(kEndless, ";  R R B R G;  G B Y G B;  B Y G B " + target + ";  Y G B Y G;  G G Y B B");
        // Two of them, so that one is left after a success.
        Manager().SetItemNum(button - 1, 2);
        const auto before = refusals();
        Play("tap BtnItem" + std::to_string(button) + "; tap-cell 42; settle");
        EXPECT_EQ(Manager().GetItemNum(button - 1), outcome == Spent ? 1 : 2) << button;
        EXPECT_EQ(Manager().mFieldUI->IsOpenSkillUI(), outcome != Spent);
        EXPECT_EQ(refusals() - before, outcome == Refused ? 1 : 0);
        EXPECT_EQ(Manager().miMoveCount, 20);
    }
}

TEST_F(Booster, ThePickAxeLeavesABagAloneOnceTheBagGoalIsMet) {
    Begin("goal Bag 1;" + kEndless, ";  R R B R G;  G B Y G B;  B Y G B bg;  Y G B Y G;  G G Y B B");
    Manager().SetItemNum(0, 2);
    // The first blow meets the goal and spends one of two. The second, on the same cell, must be
    // refused: one is left and the booster stays chosen.
    Play("tap BtnItem1; tap-cell 42; settle; wait 2; tap BtnItem1; tap-cell 42; settle");
    EXPECT_THAT(ShownGoals(), ElementsAre("done", "9"));
    EXPECT_EQ(Manager().GetItemNum(0), 1);
    EXPECT_TRUE(Manager().mFieldUI->IsOpenSkillUI());
}

TEST_F(Booster, ThePickAxeKeepsTheBoardStillUntilItLandsEvenIfItsPanelIsClosed) {
    Begin("goal bSlate");
    // The second cell and the swipe both come before the first blow has landed. Neither may count:
    // one pick axe is used, one use is logged and all 20 moves are left.
    Play("tap BtnItem1; tap-cell 20; tap-cell 21; tap BtnOption; back;" + kClearSlates);
    EXPECT_TRUE(InPlay());
    EXPECT_THAT(Play("settle; wait 2; state"),
                AllOf(HasSubstr(R"("moves":20)"), HasSubstr(R"("items":[0,1,1])")));
    EXPECT_EQ(TextAt("Bottom/BtnItem1/NumBack/Label"), "0");
    EXPECT_EQ(TimesLogged("c_item_use"), 1);
}

TEST_F(Booster, ARetryCallsOffABlowThatIsOnItsWay) {
    Begin("goal bSlate");
    // After 0.8 seconds the blow has not landed yet. Going to the background and back brings up
    // the pause popup, which has the retry button.
    Play("tap BtnItem1; tap-cell 20; wait 0.8; background; foreground; settle; tap BtnRetry");
    SettlePastAdvert();
    EXPECT_EQ(Manager().GetItemNum(0), 1);
    EXPECT_FALSE(Field("BoosterPanel/boost_finger").IsActive());
    // Winning with the usual move shows that the blow did not strike the new board or leave it
    // locked.
    Play(kClearSlates + "settle");
    EXPECT_THAT(driver.Popups(), ElementsAre("ResultPopup"));
}

using Offer = InGame;

// Goes after a tap on an advert button. The length of the wait matters: an advert closed after one
// second gives nothing, as the test of the reward shows.
const std::string kWatch = "; wait 5.5; tap BtnAdvertClose; settle";

TEST_F(Offer, AStageMayGoWithout) {
    Begin(kEndless + ";without advert");
    EXPECT_TRUE(Field("Bottom/BtnItem3").IsActive() && !Field("Bottom/BtnAD").IsActive());
    // Leaving out the boosters takes the advert button away too, while leaving out the advert
    // keeps the third booster.
    Begin(kEndless + ";without boosters");
    EXPECT_FALSE(Field("Bottom/BtnItem3").IsActive() || Field("Bottom/BtnAD").IsActive());
}

TEST_F(Offer, AWatchedAdvertGivesTheSpecialOnTheButtonOrThreeMovesAndNoCoins) {
    // The special on offer can differ, so the test reads it from the button's icon. An icon that
    // is not listed makes at() throw, which fails the test.
    const std::map<std::string_view, SBlockType> specials{{"BasicHorizontal", SBlockType::HLine},
                                                          {"BasicVertical", SBlockType::VLine},
                                                          {"BasicFrame", SBlockType::Bomb},
                                                          {"Icon_ColorBomb", SBlockType::ColorBomb}};
    Begin(kEndless);
    const SBlockType offer = specials.at(Field("Bottom/BtnAD/BtnAD_Icon").Get<Sprite>().Name());
    // Closes the first advert too early. Nothing may be granted, and the button has to stay for
    // the second try.
    Play("tap BtnAD; wait 1; tap BtnAdvertClose; settle");
    EXPECT_EQ(CountSpecials(offer), 0);
    // Watches both adverts: the first adds one special, the second three moves, so 20 becomes 23.
    Play("tap BtnAD" + kWatch + "; tap ADPushBtn" + kWatch);
    EXPECT_EQ(CountSpecials(offer), 1);
    EXPECT_EQ(TextAt("Top/TopBar/MoveCount/Label"), "23");
    EXPECT_EQ(Manager().iCoin(), 500);
    EXPECT_FALSE(Field("Bottom/BtnAD").IsActive() || Field("Top/ADPushBtn").IsActive());

    Play("tap BtnOption; settle; tap BtnRetry");
    SettlePastAdvert();
    EXPECT_TRUE(Field("Bottom/BtnAD").IsActive()) << "each stage has its offer";
    EXPECT_FALSE(Field("Top/ADPushBtn").IsActive()) << "the moves come once a visit";
}

TEST_F(Offer, StandsWhenTheMapInPlayHasNoBlockToChange) {
    // The first map holds no ordinary block to turn into a special, and the blocks of the second
    // map, which is not in play yet, must not be used instead.
    Begin("goal DisBlock", std::string(";  @ @ p1 m0 co;map panel 2") + kSlates);
    Play("tap BtnAD" + kWatch);
    // These are the two that the stage starts with, so none was added. The button stays and no
    // reward is logged, although the advert was watched to the end.
    EXPECT_EQ(CountSpecials(SBlockType::ColorBomb), 2);
    EXPECT_TRUE(Field("Bottom/BtnAD").IsActive());
    EXPECT_EQ(TimesLogged("c_ad_reward"), 0);
}

} // namespace
} // namespace orlivane
