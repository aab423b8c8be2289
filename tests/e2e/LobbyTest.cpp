/*
 * Drives the lobby by script commands and raw touches, then compares its stage list, purse, banner
 * and buttons with the progress saved beforehand. What the lobby must show on opening is set
 * between StartAs, which stops at the title, and the tap that leads on; EnterLobby does both when
 * nothing lies between. Cells are found by stage number, so a test first scrolls a stage's row
 * into view.
 */
#include "MenuTest.h"

#include "core/services/AdmobManager.h"
#include "core/services/GameManagerTool.h"
#include "core/services/ProviderScreens.h"
#include "engine/base/Screen.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollGrid.h"
#include "engine/ui/Sprite.h"

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public MenuTest {
protected:
    ScrollGrid& List() { return InLobby("Center/List/ScrollView/Grid").Get<ScrollGrid>(); }

    /// Its row must be in view, and above any banner.
    Object& Cell(int stage) {
        // Stages count from 1, four to a row: stage 10 is in row 9 / 4 = 2, at place 9 % 4 = 1.
        return List().RowAt((stage - 1) / 4)->Child("Stages").ChildAt((stage - 1) % 4);
    }

    void Pick(int stage) { driver.TapAt(Cell(stage).Get<Collider>().ScreenCentre()); }

    /// Such as "6 Icon **", "8 Now pulsing" or "9 Lock covered".
    std::string Look(int stage) {
        const Object& cell = Cell(stage);
        std::string look = cell.Get<Label>("No").Text() + " ";
        // The size of the literal counts its closing null, so this drops 10 characters: the nine
        // of "StageItem" and the one that follows them in the sprite's name.
        look += cell.Get<Sprite>("Back").Name().substr(std::size("StageItem"));
        std::string stars;
        for (int star = 0; star < 3; ++star)
            stars += cell.Child("Stars").ChildAt(star).IsActiveInHierarchy() ? "*" : "";
        look += stars.empty() ? "" : " " + stars;
        look += cell.Get<Tweener>().IsEnabled() ? " pulsing" : "";
        return look + (cell.Child("MissionIcon/Cover").IsActive() ? " covered" : "");
    }
};

TEST_F(Lobby, ShowsEachStageAsClearedCurrentOrLockedHoweverItsRowWasUsedBefore) {
    StartAs({.clearLevel = 7});
    Manager().SetStageStars(6, 2);
    Manager().SetStageStars(7, 3);
    // Clear level 7 makes stage 8 the current one, so 9 is locked and these saved stars must stay
    // hidden.
    Manager().SetStageStars(9, 3);
    Play("tap Btn_Start; settle");
    EXPECT_EQ(audio.Plays().back().clip, "Playing04");

    // The second visit finds the first rows again after the list has shown the locked stages at
    // its far end, so a look left over from those would be caught.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT((std::array{Look(5), Look(6), Look(7), Look(8), Look(9)}),
                    ElementsAre("5 Icon", "6 Icon **", "7 Icon ***", "8 Now pulsing", "9 Lock covered"));
        List().ScrollBy(1e6f);
        for (int stage = 981; stage <= 1000; ++stage) {
            EXPECT_EQ(Look(stage), std::to_string(stage) + " Lock covered");
            // Look tells only whether the pulse runs; a cell whose pulse was stopped part way
            // would still have the wrong scale.
            EXPECT_EQ(Cell(stage).LocalScale(), Vec2{1});
        }
        List().ScrollBy(-1e6f);
    }
}

/// The stage list passes behind the arch, and the lanterns hang from its ends, but neither may touch the
/// first row where it rests, even as its current stage, the first or the fourth, pulses.
TEST_F(Lobby, TheFirstRowRestsClearOfTheArchAndTheLanternsChains) {
    for (const int clearLevel : {0, 3}) {
        EnterLobby({.clearLevel = clearLevel});
        const auto show = [&](bool shown) {
            InLobby("Backdrop/Arch").Get<Sprite>().SetAlpha(shown ? 1 : 0);
            for (const char* lantern : {"Backdrop/Lantern1", "Backdrop/Lantern2"})
                InLobby(lantern).Child("Hook/Chain").SetActive(shown);
        };
        for (int moment = 0; moment < 5; ++moment) {
            Play("wait 0.15");
            // Nothing here steps the game between the two pictures, so the pulse stands at the
            // same point in both, and a pixel that differs was drawn on by the arch or a chain.
            const Image all = driver.Screenshot();
            show(false);
            const Image bare = driver.Screenshot();
            show(true);
            for (const Object* cell : List().RowAt(0)->Child("Stages").Children())
                for (const char* part : {"Back", "MissionIcon/Slot", "MissionIcon/Cover"}) {
                    const Object& object = cell->Child(part);
                    if (!object.IsActiveInHierarchy())
                        continue;
                    const Rect box = object.WorldTransform().Bounds(object.Get<Sprite>().Bounds());
                    const Vec2 low = screen::FromWorld(box.min), high = screen::FromWorld(box.max);
                    int covered = 0;
                    // The casts drop fractions and the upper bound is left out: a box from 10.4 to
                    // 20.7 covers pixels 10 to 19. Image rows run the other way from screen y, so
                    // y = 0 reads row Height() - 1.
                    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
                        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
                            covered += all.Row(all.Height() - 1 - y)[x] != bare.Row(bare.Height() - 1 - y)[x];
                    EXPECT_EQ(covered, 0) << "clear level " << clearLevel << ", "
                                          << cell->Get<Label>("No").Text() << " " << part << " at " << moment;
                }
        }
    }
}

TEST_F(Lobby, EveryStageShowsAGoal) {
    EnterLobby({});
    for (int stage = 1; stage <= Manager().miMaxStageNo; ++stage) {
        EXPECT_NE(Cell(stage).Get<Sprite>("MissionIcon").Name(), "") << stage;
        // A quarter of a row for each stage makes a whole row for every four, which keeps the next
        // stage's row in view.
        List().ScrollBy(List().RowHeight() / 4);
    }
}

/// A goal of gems of one colour shows that colour's gem, as the HUD does, and not a gem of another.
TEST_F(Lobby, EachStageShowsItsFirstGoalAsTheHudDoes) {
    EnterLobby({.clearLevel = 40});
    const std::pair<int, std::string> icons[] = {
        {37, "Orange"}, {38, "IceLv1"}, {39, "FSlateLv1"}, {40, "BSlateLv1"}};
    for (const auto& [stage, icon] : icons)
        EXPECT_EQ(Cell(stage).Get<Sprite>("MissionIcon").Name(), icon) << stage;
}

TEST_F(Lobby, AnOpenStageStartsOnceAndTheListComesBackToIt) {
    EnterLobby({.clearLevel = 502});
    Pick(504);
    EXPECT_FALSE(Manager().IsSceneLoading()) << "locked";

    // Stages 503 and 504 are in row 125; 50 rows up is row 75, which holds 301 to 304, and so both
    // of the next picks.
    List().ScrollBy(-50 * List().RowHeight());
    const float offset = List().Offset();
    Pick(302);
    Pick(303);
    Play("settle");
    EXPECT_EQ(Manager().mSceneType, SceneType::Game);
    EXPECT_EQ(Manager().StageInPlay(), 302);
    EXPECT_EQ(AdmobManager::Instance().STAGEPLAYCNT(), 1);
    EXPECT_THAT(Logged("c_scene_stage"), ElementsAre("Scene_Lobby 302"));

    Manager().AddCoin(10);
    Manager().CB_ResultUI_GoLobby();
    Play("settle");
    EXPECT_EQ(List().Offset(), offset);
    EXPECT_EQ(LobbyCoins(), "500") << "the gain waits for its banner";
    EXPECT_EQ(TextAt("gold_popup/Label_plus/amount"), "10");
    Play("wait 1");
    EXPECT_EQ(LobbyCoins(), "510");
    EXPECT_FALSE(InLobby("gold_popup").IsActive());
}

TEST_F(Lobby, ADragScrollsAndStartsNoStage) {
    EnterLobby({.clearLevel = 11});
    Input& input = driver.GetWorld().GetInput();
    const Vec2 start = Cell(10).Get<Collider>().ScreenCentre();
    // Stage 10 is in row 2 and stage 2 in row 0, both at place 1, so the drag goes straight across
    // two rows. Stage 2 is open, so a release taken as a tap would start it.
    const Vec2 end = Cell(2).Get<Collider>().ScreenCentre();
    input.PointerDown(start);
    input.PointerMove(end);
    driver.Step();
    input.PointerUp(end);
    Play("wait 2");
    EXPECT_GT(List().Offset(), List().RowHeight());
    EXPECT_EQ(Manager().miStageNo, 0);
}

TEST_F(Lobby, TheBannerFollowsThePlayersRowAndOpensItsLinkIfItHasOne) {
    // The banner's row follows that of the last cleared stage: 8 is in row 7 / 4 = 1, which puts
    // the banner in row 2, while 9 is in row 2 and moves it to row 3.
    const std::tuple<int, int, std::string> cases[]{
        {0, 1, ""}, {8, 2, ""}, {9, 3, "https://example.org/spring"}};
    for (const auto& [clearLevel, row, link] : cases) {
        StartAs({.clearLevel = clearLevel});
        GameManagerTool::Instance().Banner = Image(6, 2);
        GameManagerTool::Instance().IngameBannerURL = link;
        Play("tap Btn_Start; settle; tap Banner");
        // The 1000 stages take 250 rows at four each, and the banner's row makes 251.
        EXPECT_EQ(List().RowCount(), 251);
        EXPECT_TRUE(List().RowAt(row)->Child("Banner").IsActive()) << clearLevel;
    }
    EXPECT_THAT(driver.device.openedLinks, ElementsAre("https://example.org/spring"));
    EXPECT_THAT(Logged("c_korvath_banner"), ElementsAre("scene_lobby"));
}

TEST_F(Lobby, TheDailyBonusWaitsForTheFirstAdvertAndNoTouchGetsInBefore) {
    EnterLobby({.hasHadDailyBonus = false, .seesInterstitials = true});
    EXPECT_TRUE(AdmobManager::Instance().IsShowAD);
    EXPECT_THAT(driver.Popups(), IsEmpty());

    Play("tap BtnAdvertClose");
    // Tries both a button and a stage at each step. A touch let through would bring up another
    // popup or start a load, which ends the loop too and fails the check after it.
    while (driver.Popups().empty() && !Manager().IsSceneLoading()) {
        driver.GetWorld().GetInput().Tap(InLobby("Top/BtnOption").Get<Collider>().ScreenCentre());
        driver.GetWorld().GetInput().Tap(Cell(1).Get<Collider>().ScreenCentre());
        driver.Step();
    }
    EXPECT_THAT(driver.Popups(), ElementsAre("AttendPopup"));
    Play("settle; back; settle; tap BtnOption");
    EXPECT_THAT(driver.Popups(), ElementsAre("OptionPopup"));
}

TEST_F(Lobby, ItsAdvertButtonPaysOnlyForAWholeAdvertAndThenGoes) {
    StartAs({.coins = 900});
    Manager().AddCoin(-400); // as if in a stage, since the lobby last showed them
    // Closed after a wait of only 2, the advert pays nothing: 900 - 400 leaves 500. WatchAdvert
    // waits 6, and then the purse shows 600.
    Play("tap Btn_Start; settle; tap BtnAd; wait 2; tap BtnAdvertClose; settle");
    EXPECT_EQ(Manager().iCoin(), 500);

    Play("tap BtnAd");
    WatchAdvert();
    Play("wait 1");
    EXPECT_EQ(LobbyCoins(), "600");
    EXPECT_FALSE(InLobby("Bottom/BtnAd").IsActive());
}

/// The chest has nothing to give below its goal, and opens nothing, but it answers the touch as every button
/// does.
TEST_F(Lobby, EveryButtonSquashesWhilePressedAndTheChestOpensNothingBelowItsGoal) {
    EnterLobby({});
    Input& input = driver.GetWorld().GetInput();
    const Vec2 away{360, 40};
    for (const char* path : {"Top/BtnRanking", "Top/BtnAchieve", "Top/Field_Gold/BtnPlus", "Top/BtnOption",
                             "Bottom/MoreGame_Btn", "Bottom/Btn_Box", "Bottom/BtnAd"}) {
        Object& button = InLobby(path);
        const Vec2 rest = button.LocalScale();
        input.PointerDown(button.Get<Collider>().ScreenCentre());
        Play("wait 0.1");
        EXPECT_LT(button.LocalScale().x, rest.x * 0.95f) << path;
        // Moving off before the release keeps the press from counting as a tap, so no button opens
        // something that would cover the next.
        input.PointerMove(away);
        input.PointerUp(away);
        Play("wait 0.4");
        EXPECT_EQ(button.LocalScale(), rest) << path;
    }
    Play("tap Btn_Box; settle");
    EXPECT_THAT(driver.Popups(), IsEmpty());
    EXPECT_THAT(Logged("c_StarBox"), IsEmpty());
}

TEST_F(Lobby, TheOtherButtonsLeadWhereTheySay) {
    EnterLobby({});
    for (const auto& [button, screen] :
         {std::pair{"BtnRanking", "Leaderboard"}, {"BtnAchieve", "Achievements"}}) {
        // Logged out once for each button, outside the inner loop, so the second tap finds the
        // sign-in left by the first.
        Manager().GoogleLogOut();
        for (const char* state : {"signed out", "signed in"}) {
            driver.Tap(button);
            Play("settle");
            EXPECT_TRUE(ProviderScreens::Instance().Owner().Find(screen)) << screen << ", " << state;
            Play("back; settle");
        }
    }
    Play("tap MoreGame_Btn; back; settle");
    EXPECT_THAT(driver.device.openedLinks, ElementsAre(testing::EndsWith(Settings().developerLink)));
    EXPECT_THAT(driver.Popups(), ElementsAre("ExitPopup"));
}

} // namespace
} // namespace orlivane
