/*
 * Drives the title screen and the message popup through a scripted player, and checks scenes,
 * popups, texts, logged events and saved state. Most tests send their input as command strings to
 * Play and then look at the manager or the driver. One builds games of its own, to choose the
 * scene that a run begins in. Several repeat a tap or a key on purpose, since a second answer must
 * not run an action twice.
 */
#include "GameTest.h"

#include "app/Game.h"
#include "core/services/AdmobManager.h"
#include "engine/base/Files.h"
#include "engine/input/Collider.h"
#include "screens/title/TitleUI.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Title = GameTest;

TEST_F(Title, FollowsTheLogoWithItsMusicInTheSystemsLanguage) {
    driver.device.language = "de-AT";
    EXPECT_THAT(Play("start; state"), testing::StartsWith(R"({"scene":"Title","popups":[],)"));
    EXPECT_NEAR(driver.GetWorld().Time().Now(), 2.6, 0.1);
    EXPECT_EQ(TextAt("Btn_Start/Label"), tables.Messages(LanguageType::Germany).Get("Start"));
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clip, "Opening");
    EXPECT_TRUE(audio.Plays()[0].tone.loop);
}

TEST_F(Title, ComesFirstWhereverTheRunBeginsAndItsButtonWaitsForTheTables) {
    for (const char* first : {"Lobby", "Game"}) {
        SCOPED_TRACE(first);
        // A new game for each scene, so that nothing loaded in the first pass can help the second.
        Game game(resources, tables, driver.device, {.platform = {.inMemory = true, .offline = true}});
        World& world = game.GetWorld();
        const GameManager& manager = game.Manager();
        world.LoadScene(first);
        world.Step();
        ASSERT_EQ(world.SceneName(), "Title");
        const Object& title = *manager.PeekUIFocus();
        ASSERT_TRUE(title.TryGet<TitleUI>());
        const auto tapStart = [&] {
            world.GetInput().Tap(title.Get<Collider>("Btn_Start").ScreenCentre());
            world.Step();
        };

        // The same tap is tried on both sides of CompliteLoad: before it the button must do
        // nothing, after it the scene change must begin.
        tapStart();
        EXPECT_FALSE(manager.CompliteLoad);
        EXPECT_FALSE(manager.IsSceneLoading());
        while (!manager.CompliteLoad)
            world.Step();
        tapStart();
        EXPECT_TRUE(manager.IsSceneLoading());
    }
}

TEST_F(Title, AFirstRunGoesStraightIntoStageOneAndALaterOneToTheLobby) {
    Play("start; tap Btn_Start");
    EXPECT_EQ(Manager().miStageNo, 1);
    EXPECT_TRUE(Manager().IsFirstAD);
    EXPECT_EQ(AdmobManager::Instance().STAGEPLAYCNT(), 1);
    Manager().AddCoin(25);

    // The 525 coins include the 25 added above, so the balance has outlived the new start. The
    // button is tapped three times in the two runs, yet "c_start" is logged twice.
    EXPECT_THAT(Play("start; tap Btn_Start; tap Btn_Start; state"), HasSubstr(R"("coins":525)"));
    EXPECT_TRUE(Manager().IsSceneLoading());
    EXPECT_EQ(Manager().miStageNo, 0);
    EXPECT_EQ(TimesLogged("c_start"), 2) << "once in each run";
}

TEST_F(Title, TheBackKeyAsksToQuit) {
    // Three ways to refuse, each from a fresh start: all must close the popup and leave the game
    // running.
    for (const std::string refusal : {"back", "tap BtnNo", "tap BtnClose"}) {
        Play("start; back; settle");
        EXPECT_THAT(driver.Popups(), ElementsAre("ExitPopup"));
        EXPECT_EQ(TextAt("Top/Label"), "Quit Game");
        // While the popup is open it covers the title's button, so the driver refuses the tap and
        // names what it would hit.
        EXPECT_THAT(FailureOf([&] { Play("tap Btn_Start"); }),
                    HasSubstr("would land on Popup Root/ExitPopup"));
        Play(refusal + "; settle");
        EXPECT_THAT(driver.Popups(), IsEmpty());
        EXPECT_FALSE(driver.GetWorld().IsQuitting());
    }
    // The second tap comes after the answer is given, and the exit must still be logged once.
    Play("back; settle; tap BtnYes; tap BtnYes");
    EXPECT_TRUE(driver.GetWorld().IsQuitting());
    EXPECT_EQ(TimesLogged("c_exit"), 1);
}

TEST_F(Title, OnlyTheLatestPushedRewardIsPending) {
    Play("start");
    int count = 0;
    // The second message replaces the first, giving 30 and not 130. The third has no gold and must
    // leave the 30 as it is.
    for (const char* message : {R"({"gold": "100"})", R"({"gold": "30"})", R"({"news": "1"})"}) {
        WriteFile(driver.device.folder / fmt::format("inbox/{}.json", ++count), message);
        Play("wait 1");
    }
    EXPECT_THAT(Manager().PushRewardDic, ElementsAre(testing::Pair("gold", "30")));
}

using Message = GameTest;

TEST_F(Message, EachAnswerRunsItsActionOnce) {
    // Popup type, input and expected action. Actions append to a string, so one that ran twice
    // would read "okok". The back key counts as OK where that is the sole answer, and as cancel
    // where there are two.
    const std::tuple<MsgPopupType, std::string, std::string> cases[]{
        {MsgPopupType::OK, "tap BtnOK; tap BtnOK", "ok"},
        {MsgPopupType::OK, "back; back", "ok"},
        {MsgPopupType::OKCancel, "tap BtnYes; tap BtnNo", "ok"},
        {MsgPopupType::OKCancel, "tap BtnNo", "cancel"},
        {MsgPopupType::OKCancel, "back", "cancel"},
    };
    Play("start");
    for (const auto& [type, answer, expected] : cases) {
        std::string ran;
        Manager().ShowMsgPopup(
            type, "Well?", [&] { ran += "ok"; }, [&] { ran += "cancel"; });
        EXPECT_EQ(TextAt("Center/Msg/Label"), "Well?");
        Play("settle;" + answer + "; settle");
        EXPECT_EQ(ran, expected) << answer;
        EXPECT_THAT(driver.Popups(), IsEmpty());
    }
}

TEST_F(Message, ItsActionMayOpenAnother) {
    Play("start");
    // The second popup opens from inside the first one's answer, so closing the first must not
    // take the second with it.
    Manager().ShowMsgPopup(MsgPopupType::OK, "First",
                           [&] { Manager().ShowMsgPopup(MsgPopupType::OK, "Second"); });
    Play("settle; tap BtnOK; settle");
    EXPECT_THAT(driver.Popups(), ElementsAre("MsgPopup"));
    EXPECT_EQ(TextAt("Center/Msg/Label"), "Second");
}

} // namespace
} // namespace orlivane
