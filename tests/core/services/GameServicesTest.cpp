/*
 * Checks sign-in, saving, loading, achievements and the leaderboard, with the service's records
 * kept as files in a saved-games folder. The fixture's helpers start one request, run the world
 * for half a second and return the messages shown, so a test reads as a request and its outcome. A
 * load reports whether a local copy exists, and a saved game is applied and kept under SaveData
 * only if the whole text is sound. Tests therefore plant a file, load it and look at the core's
 * values or that key.
 */
#include "core/links/OptionScreen.h"
#include "engine/base/Files.h"
#include "engine/ui/Label.h"
#include "platform/Json.h"
#include "services/ServicesTest.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LogIn = GameServicesClient::eLogInType;

// In order, these say that load data is held locally, that it is not, that the load succeeded and
// that it failed. The last is a prefix, with the kind of error after it.
const std::string kHasCopy = "로딩 데이터 로컬에 있음";
const std::string kNoCopy = "로딩 데이터 로컬에 없음";
const std::string kLoaded = "게임 데이터 로드 성공";
const std::string kFailed = "게임 데이터 로드 실패 : ";

// AttendTime is too large for a double to hold exactly: near this value doubles lie 128 apart, so
// reading it through one would lose the final 1.
const std::string kSavedGame =
    R"({"ID":"Player","Stage":"7","Coin":"70","ADTime":"5","AttendTime":"638000000000000001",)"
    R"("ItemCount":["4","0","6"],"StarValue":["3","1"]})";

// Replaces the first match only. If there is none, replace() throws, so a mistyped case cannot
// pass as the unchanged text.
std::string SavedGameWith(const std::string& from, const std::string& to) {
    return std::string(kSavedGame).replace(kSavedGame.find(from), from.size(), to);
}

/// How many transactions the save file has committed since it was opened, as its write-ahead log tells:
/// each ends with a frame that gives the size of the database, and whose salt is that of the log.
int CommitsTo(const std::filesystem::path& saveFile) {
    constexpr std::size_t kLogHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    const std::string log = ReadFile(saveFile.string() + "-wal");
    // Numbers in the log are big-endian. The bytes go through unsigned char because a plain char
    // may be negative from 0x80 up.
    const auto word = [&log](std::size_t at) {
        return std::uint32_t{static_cast<unsigned char>(log[at])} << 24 |
               std::uint32_t{static_cast<unsigned char>(log[at + 1])} << 16 |
               std::uint32_t{static_cast<unsigned char>(log[at + 2])} << 8 |
               std::uint32_t{static_cast<unsigned char>(log[at + 3])};
    };
    if (log.size() < kLogHeader)
        return 0;
    // The word at 8 is the page size. With 4096, a frame takes 4120 bytes, so the first starts at
    // 32 and the second at 4152.
    const std::size_t frameSize = kFrameHeader + word(8);
    int commits = 0;
    // Frames with another salt are left over from before the log was restarted, and a size of zero
    // marks a frame that does not end its transaction; neither counts. A frame cut short at the
    // end fails the loop's condition.
    for (std::size_t frame = kLogHeader; frame + frameSize <= log.size(); frame += frameSize)
        commits += log.compare(frame + 8, 8, log, 16, 8) == 0 && word(frame + 4) != 0 ? 1 : 0;
    return commits;
}

class MockOptions : public OptionScreen {
public:
    MOCK_METHOD(void, LogInOutTextSetting, (), (override));
};

class GameServicesTest : public ServicesTest {
protected:
    explicit GameServicesTest(const PlatformOptions& options = {.inMemory = true, .offline = true})
        : ServicesTest(options) {
        // Stages 1 to 3 are all there are, so a save writes three stars and a fourth one in a file
        // has no stage to go to.
        StageTable stages;
        for (int number = 1; number <= 3; ++number)
            stages.Add({.miIndex = number});
        tables.Define({}, stages);
        FinishLoading();
        Core().InitLogIn();
    }

    /// Each gives the messages that it showed.
    std::vector<std::string> Save() {
        Core().TryGoogleSave();
        return Finish();
    }
    std::vector<std::string> Load() {
        Core().TryGoogleLoad();
        return Finish();
    }
    std::vector<std::string> SignIn(LogIn purpose) {
        Core().TryGoogleLogIn(purpose);
        return Finish();
    }
    std::vector<std::string> Finish() {
        RunFor(0.5f);
        EXPECT_FALSE(Core().isSaving || Core().isLoading);
        // Empties the shared list, so a request does not report the messages of the one before.
        return std::exchange(messages, {});
    }

    std::filesystem::path folder = device.folder / "saved-games";
    std::filesystem::path file = folder / "Player_DATA.save";
};

TEST_F(GameServicesTest, AutomaticSignInFollowsTheLastSignInOrOut) {
    auto& options = world->Create("Options").Add<MockOptions>();
    Core().mOptionPopupUI = options;
    // Once for the sign-out and once for the sign-in.
    EXPECT_CALL(options, LogInOutTextSetting).Times(2);
    EXPECT_TRUE(Core().isAutoLogin());

    Core().GoogleLogOut();
    EXPECT_EQ(platform.Checked().GetString("isAutoLogin"), "False");
    EXPECT_THAT(SignIn(LogIn::Option), ElementsAre("Signed in"));
    EXPECT_TRUE(Core().isAutoLogin() && Core().GoogleLogInCheck());
}

TEST_F(GameServicesTest, TheScreensShowWhatAClearLevelEarned) {
    Core().GoogleNoTryLogIn();
    RunSteps(1);
    Core().ReportRanking(25);
    Core().UnlockAchievement(25);

    SignIn(LogIn::Achieve);
    EXPECT_EQ(TextAt("Achievements/Tally/Count"), "3/10");
    EXPECT_EQ(TextAt("Achievements/Rows/Row3/Name"), "Clear stage 25");
    EXPECT_TRUE(Shown("Achievements/Rows/Row3/Earned") && Shown("Achievements/Rows/Row4/Locked"));
    Tap(*Shown("Achievements/BtnServicesClose"));
    EXPECT_FALSE(Shown("Achievements"));

    // Six rivals above the player's 25 put the player seventh, and the fifth row shows that rank 7
    // instead of the fifth best.
    for (const std::string rival : {"30", "31", "32", "33", "34", "35"})
        WriteFile(folder / (rival + ".record"),
                  R"({"player":"Rival","scores":{"leaderboard_high_stage":)" + rival + "}}");
    SignIn(LogIn::LeaderBoard);
    EXPECT_EQ(TextAt("Leaderboard/Medal/Best"), "25");
    EXPECT_EQ(TextAt("Leaderboard/Rows/Row1/Score"), "35");
    EXPECT_EQ(TextAt("Leaderboard/Rows/Row5/Badge/Rank"), "7");
    PressBack();
    EXPECT_FALSE(Shown("Leaderboard"));
}

TEST_F(GameServicesTest, ARivalsNameKeepsToItsRowWhateverItHolds) {
    Core().GoogleNoTryLogIn();
    RunSteps(1);
    // Scores of 90, 89 and 88 keep the names in this order, so the control characters end up in
    // row 2. Only printable text is left of that name, with one blank where the tab and the line
    // separator stood.
    const std::string names[] = {
        "Line one\nLine two\nLine three\nLine four",
        "\x01\x02\x1b[2J\x7f\tTabbed\u2028away",
        "Alexandrina Konstantinopoulou-Wetherington the Third",
    };
    for (std::size_t rival = 0; rival < std::size(names); ++rival)
        WriteFile(
            folder / fmt::format("{}.record", rival),
            WriteJson({{"player", names[rival]}, {"scores", {{"leaderboard_high_stage", 90 - rival}}}}));
    SignIn(LogIn::LeaderBoard);

    for (int row = 1; row <= 3; ++row) {
        const Label& name = Shown(fmt::format("Leaderboard/Rows/Row{}/Player", row))->Get<Label>();
        const TextFacts facts = name.Measure();
        EXPECT_EQ(facts.lineStarts.size(), 1u) << name.Text();
        EXPECT_FALSE(facts.overflows) << name.Text();
        EXPECT_EQ(facts.missingGlyphs, 0) << name.Text();
    }
    EXPECT_EQ(TextAt("Leaderboard/Rows/Row2/Player"), "[2J Tabbed away");
}

TEST_F(GameServicesTest, ASaveSignsInAndWritesEveryValueAsText) {
    device.now = DateTime::From(2025, 3, 14, 21, 30);
    Core().SetClearLevel(2);
    Core().SetItemNum(1, 9);
    Core().SetStageStars(2, 3);
    Core().SetAttendTime({123});
    const std::string expected = R"({"ID":"Player","Stage":"2","Coin":"500","ADTime":"0","AttendTime":"123",)"
                                 R"("ItemCount":["1","9","1"],"StarValue":["0","3","0"]})";

    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT(Save(), ElementsAre("Save Complete"));
        EXPECT_EQ(ReadFile(file), expected);
    }
    // The 77400 seconds are 21 hours and 30 minutes, the span from midnight to the time on the
    // clock.
    EXPECT_EQ(ReadFile(folder / "Player_DATA.info"),
              R"({"description":"Saved at 2025-03-14 21:30:00","playedSeconds":77400})");
}

TEST_F(GameServicesTest, ALoadAppliesTheSavedGameAndPrefersItsLocalCopyFromThenOn) {
    WriteFile(file, kSavedGame);
    // The saved game has stars for two stages only, so this 2 must survive the load.
    Core().SetStageStars(3, 2);
    EXPECT_CALL(EnterLobby(), RefreshUI).Times(2);
    EXPECT_THAT(Load(), ElementsAre(kNoCopy, kLoaded));
    EXPECT_EQ(Core().AttendTime().ticks, 638'000'000'000'000'001);

    // The service now says 9000 and the core 1, but the local copy wins: the load shows no success
    // message of its own, and after the boot the coins are 70.
    WriteFile(file, SavedGameWith(R"("70")", R"("9000")"));
    Core().SetCoin(1);
    EXPECT_THAT(Load(), ElementsAre(kHasCopy));

    Boot();
    const GameCore& core = Core();
    EXPECT_THAT((std::array{core.iClearLevel(), core.iCoin(), core.iAdTime()}), ElementsAre(7, 70, 5));
    EXPECT_THAT((std::array{core.GetItemNum(0), core.GetItemNum(1), core.GetItemNum(2)}),
                ElementsAre(4, 0, 6));
    EXPECT_THAT((std::array{core.StageStars(1), core.StageStars(2), core.StageStars(3)}),
                ElementsAre(3, 1, 2));
}

TEST_F(GameServicesTest, StarsOfStagesThatDoNotExistAreSkipped) {
    WriteFile(file, SavedGameWith(R"("3","1")", R"("3","3","3","3")"));
    EXPECT_THAT(Load(), ElementsAre(kNoCopy, kLoaded));
    EXPECT_EQ(Core().StageStars(3), 3);
    EXPECT_EQ(Core().StageStars(4), 0);
}

TEST_F(GameServicesTest, AnUnsoundSavedGameChangesNothingAndIsReportedAsAFailure) {
    EXPECT_THAT(Load(), ElementsAre(kNoCopy, kFailed + "BadInputError")) << "never saved";

    // Each text breaks one rule. It must be a complete JSON object, belong to the player and have
    // its fields. 2147483648 is one more than a 32-bit int holds, and the added 9 makes the ticks
    // 9638000000000000001, beyond the 64-bit limit of 9223372036854775807. An item count may be
    // neither missing nor negative, and 4 stars or a null are refused.
    const std::string unsound[] = {
        "",
        "[]",
        kSavedGame.substr(0, kSavedGame.size() - 1),
        SavedGameWith("Player", "Another"),
        SavedGameWith(R"("7")", R"("1001")"),
        SavedGameWith(R"("70")", R"("2147483648")"),
        SavedGameWith("ADTime", "Other"),
        SavedGameWith("638000", "9638000"),
        SavedGameWith(R"(,"6")", ""),
        SavedGameWith(R"("6")", R"("-6")"),
        SavedGameWith(R"("1"])", R"("4"])"),
        SavedGameWith(R"("1"])", "null]"),
    };
    for (const std::string& text : unsound) {
        SCOPED_TRACE(text);
        WriteFile(file, text);
        EXPECT_THAT(Load(), ElementsAre(kNoCopy, testing::StartsWith(kFailed)));
        EXPECT_EQ(Core().iClearLevel(), 0);
        EXPECT_EQ(Core().iCoin(), 500);
        // A text kept here would make the next round report a local copy instead of kNoCopy.
        EXPECT_FALSE(platform.Checked().HasKey("SaveData"));
    }
}

TEST_F(GameServicesTest, TheLocalCopyDoesNotLoadWhileSignedOut) {
    // Saving leaves a local copy behind, as the first message below shows, but without a sign-in
    // its 500 coins do not replace the 1.
    Save();
    Core().SetCoin(1);
    Core().GoogleLogOut();
    EXPECT_THAT(Load(), ElementsAre(kHasCopy, kFailed + "AuthenticationError"));
    EXPECT_EQ(Core().iCoin(), 1);
}

TEST_F(GameServicesTest, AFailureAtAnyStepEndsTheAttempt) {
    // A file under the folder's name makes the folder itself unusable; further down, a directory
    // takes the place of the save file. A failed save shows no message, while a failed load does.
    WriteFile(folder, "a file where the folder should be");
    EXPECT_THAT(Save(), IsEmpty());
    EXPECT_THAT(Load(), ElementsAre(kNoCopy, HasSubstr("로드 실패 : InternalError")));

    // The argument's type makes this std::filesystem::remove, which here deletes the plain file at
    // the folder's path.
    remove(folder);
    create_directories(file);
    EXPECT_THAT(Save(), IsEmpty());
    EXPECT_THAT(Load(), ElementsAre(kNoCopy, kFailed + "InternalError"));
}

class GameServicesOnDisk : public GameServicesTest {
protected:
    GameServicesOnDisk() : GameServicesTest({.offline = true}) {}
};

TEST_F(GameServicesOnDisk, ALoadReachesTheDiskAsOneWrite) {
    WriteFile(file, kSavedGame);
    // Signing in comes before the first count, so that nothing it writes is taken for part of the
    // load.
    Core().GoogleNoTryLogIn();
    RunSteps(1);
    const std::filesystem::path saveFile = device.folder / "progress.db";
    const int before = CommitsTo(saveFile);
    EXPECT_THAT(Load(), ElementsAre(kNoCopy, kLoaded));
    // The values and the kept copy are committed together, so an interruption cannot leave half a
    // loaded game on the disk.
    EXPECT_EQ(CommitsTo(saveFile) - before, 1);
    EXPECT_EQ(platform.Checked().GetString("SaveData"), kSavedGame);
}

using BeforeActivation = ServicesTest;

TEST_F(BeforeActivation, AFailedSignInEndsTheLoadAndIsNotTriedAgainAtTheTitle) {
    // This test makes no call to InitLogIn() first, as GameServicesTest does, and the sign-in
    // fails. The failure has to clear isLoading, or the load would never end, and it turns
    // automatic sign-in off.
    Core().TryGoogleLoad();
    EXPECT_TRUE(Core().isLoading);
    RunSteps(1);
    EXPECT_FALSE(Core().isLoading || Core().isAutoLogin());
}

} // namespace
} // namespace orlivane
