/*
 * Exercises the options popup from the lobby: closing it, its sound switches, the privacy link,
 * signing in, cloud saves and the mailbox. The tests tap controls by name through the driver, then
 * read labels, sprites and the fake device to see what came of it. Anything set on NextPlatform
 * comes before EnterLobby, since the game takes it up as it starts. The messages that open over
 * the options are read and closed by ReadMessages, which leaves the options on top for the next
 * tap.
 */
#include "MenuTest.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/ScrollGrid.h"
#include "engine/ui/Sprite.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Options : public MenuTest {
protected:
    void Open() { Play("tap BtnOption; wait 1"); }
    std::string_view SpriteAt(std::string_view path) {
        return Manager().PeekUIFocus()->Get<Sprite>(path).Name();
    }

    /// Closes the messages over the options, and gives their texts, topmost first.
    std::vector<std::string> ReadMessages() {
        std::vector<std::string> texts;
        // The options stay open beneath the messages, so the list of popups is never empty here
        // and back() has something to return. The label is read before the tap that closes its
        // message.
        for (Play("settle"); driver.Popups().back() == "MsgPopup"; Play("tap BtnOK; settle"))
            texts.push_back(TextAt("Center/Msg/Label"));
        return texts;
    }

    /// The server answers in real time.
    void AskMailbox() {
        Play("tap CSBtn");
        // The options count as one popup, so a second one means that the answer's message has
        // come. The short sleep lets real time pass for the server while the driver steps game
        // time.
        driver.RunUntil("an answer", [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return driver.Popups().size() > 1;
        });
    }
};

TEST_F(Options, EachWayOutClosesItAndItTakesNoTouchAsItGoes) {
    EnterLobby({});
    const Vec2 besideTheFrame{10, 640};
    // Three ways out: the close button, the back key and a touch outside the frame.
    for (const Action& close : {Action([&] { Play("tap BtnClose"); }), Action([&] { Play("back"); }),
                                Action([&] { driver.TapAt(besideTheFrame); })}) {
        Open();
        close();
        // There is no settle after close(), so these land while the popup is leaving. A slider
        // that still took touches would mute the music, and the check of bgmMute below would show
        // it.
        Play("tap BGMSlider; back; settle");
        EXPECT_THAT(driver.Popups(), IsEmpty());
        EXPECT_FALSE(SoundManager::Instance().bgmMute);
    }
    Play("tap BtnOption; back; settle");
    EXPECT_THAT(driver.Popups(), IsEmpty()) << "while it still slides in";
}

// The popup's version is written in the game's constants and the build's in its project; they must agree.
TEST_F(Options, ShowsTheVersionThatTheBuildCarries) {
    EnterLobby({});
    Open();
    EXPECT_EQ(TextAt("Button/version"), Settings().version);
}

TEST_F(Options, TheSoundSwitchesActAtOnceAndOutlastARestart) {
    EnterLobby({});
    Open();
    Play("tap BGMSlider");
    EXPECT_EQ(SpriteAt("BGMIcon"), "icon_music_push");
    EXPECT_EQ(SpriteAt("EffectWaveIcon"), "icon_effect_normal");
    Play("tap EWSlider");

    // Both switches are off by now. Counting from here covers the restart, the way to the lobby
    // and the reopened options, none of which may add a play.
    const std::size_t plays = audio.Plays().size();
    Play("start; tap Btn_Start; settle");
    Open();
    EXPECT_EQ(audio.Plays().size(), plays) << "not a sound";
    EXPECT_EQ(SpriteAt("EffectWaveIcon"), "icon_effect_push");
    Play("tap BGMSlider");
    EXPECT_EQ(SpriteAt("BGMIcon"), "icon_music_normal");
    EXPECT_EQ(audio.Plays().back().clip, "Playing04");
}

TEST_F(Options, ThePrivacyPageIsInKoreanJapaneseOrEnglish) {
    const Settings settings;
    // German stands for the languages without a page of their own, which fall back to the English
    // one.
    for (const auto& [language, page] : {std::pair{"ko", settings.privacyLinkKorean},
                                         {"ja", settings.privacyLinkJapanese},
                                         {"de", settings.privacyLinkEnglish}}) {
        driver.device.language = language;
        EnterLobby({});
        Open();
        Play("tap PrivacyPolicy");
        // Taking the links out empties the list, so the next language is checked against its own
        // page alone.
        EXPECT_THAT(std::exchange(driver.device.openedLinks, {}), ElementsAre(EndsWith(page)));
    }
}

TEST_F(Options, SignsOutAndInAgain) {
    EnterLobby({});
    Open();
    Play("tap BtnLogInOut");
    EXPECT_EQ(TextAt("BtnLogInOut/Label"), "Sign in");
    EXPECT_FALSE(Manager().PeekUIFocus()->Child("BtnLogInOut/googleicon").IsActive());
    Play("tap BtnLogInOut");
    EXPECT_THAT(ReadMessages(), ElementsAre("Signed in"));
    EXPECT_EQ(TextAt("BtnLogInOut/Label"), "Signed in");
}

TEST_F(Options, ACloudSaveBringsProgressToAnotherDevice) {
    const TempFolder cloud;
    // The cloud folder lies outside the device's folder, so it is still there after the change of
    // device below.
    driver.NextPlatform().settings.savedGamesFolder = cloud.Path();
    EnterLobby({.clearLevel = 2, .coins = 777});
    Manager().SetStageStars(1, 3);
    Manager().SetItemNum(1, 9);
    Open();
    Play("tap BtnSave");
    EXPECT_THAT(ReadMessages(), ElementsAre("Save Complete"));

    // A different folder holds none of the first device's saves, so whatever shows up after the
    // load came from the cloud.
    driver.device.folder /= "another";
    EnterLobby({});
    Open();
    Play("tap BtnLoad");
    EXPECT_THAT(ReadMessages(), testing::SizeIs(2)) << "where it comes from, and that it came";
    EXPECT_EQ(LobbyCoins(), "777");
    // Only the item at index 1 was set, to 9; the others hold the one that a new player has.
    EXPECT_THAT(Items(), ElementsAre(1, 9, 1));
    const Object& firstRow = *InLobby("Center/List/ScrollView/Grid").Get<ScrollGrid>().RowAt(0);
    EXPECT_TRUE(firstRow.Child("Stages/Stage1/Stars/Star3").IsActive());
    // With stages 1 and 2 cleared, stage 3 is the one to play now.
    EXPECT_EQ(firstRow.Get<Sprite>("Stages/Stage3/Back").Name(), "StageItem_Now");
}

TEST_F(Options, TheMailboxGetsANameAndThenItsGifts) {
    LoopbackServer server;
    server.Answer("csNameCreate", R"({"result":0,"csName":"dune-42"})");
    server.Answer("csReward", R"({"result":0,"rewards":[{"type":"coin","value":300}]})");
    driver.NextPlatform().offline = false;
    driver.NextPlatform().settings.serverAddress = server.BaseAddress();
    driver.device.reachable = false; // no request for the day's configuration
    EnterLobby({});
    Open();
    EXPECT_EQ(TextAt("CSBtn/Label"), "Check Mailbox");

    // The first request only creates the name, which the label then shows; the second fetches the
    // rewards.
    AskMailbox();
    EXPECT_THAT(ReadMessages(), ElementsAre(Manager().GetMessageStr("id_get")));
    EXPECT_EQ(TextAt("CSBtn/Label"), "CHECK CS");
    EXPECT_EQ(TextAt("CSLabel"), "USERID : dune-42");

    AskMailbox();
    EXPECT_THAT(ReadMessages(), ElementsAre(Manager().GetMessageStr("cs_complete")));
    // The 500 coins of a new player and the 300 of the gift.
    EXPECT_EQ(LobbyCoins(), "800");
}

} // namespace
} // namespace orlivane
