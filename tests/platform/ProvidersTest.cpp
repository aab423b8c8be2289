/*
 * Checks the services that keep their data in plain files: the event log, the inbox for push
 * messages, and the local scores and saved games. Each test works in a folder of its own and
 * plants files there that are missing, damaged, too large or not regular. The inbox and the game
 * services do their pending work in Step, so the tests step them before looking at results.
 */
#include "Watchdog.h"
#include "engine/base/Files.h"
#include "platform/Json.h"
#include "platform/analytics/EventLog.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/games/LocalGameServices.h"
#include "platform/push/PushInbox.h"
#include "platform/store/PlayerFiles.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(EventLog, WritesALineForEachEvent) {
    ScriptedDevice device;
    // The folder does not exist yet, so the log has to create it before its first line.
    device.folder /= "not made yet";
    EventLog log(device);
    // The line break is written as an escape, which keeps the event on one line, and the byte that
    // is not valid UTF-8 becomes the replacement character. Parameters keep the order they were
    // given in.
    log.LogAppEvent("c_item_get", {{"option2", "a\"\n\xff"}, {"option1", 100}});
    log.LogEvent("Stage_Clear", std::nullopt);
    EXPECT_EQ(
        ReadFile(log.File()),
        R"({"time":"2025-03-14 12:00:00","kind":"app","name":"c_item_get","parameters":{"option2":"a\"\n�","option1":100}})"
        "\n"
        R"({"time":"2025-03-14 12:00:00","kind":"event","name":"Stage_Clear","parameters":{}})"
        "\n");
}

TEST(EventLog, AFullFileKeepsItsNewestLinesWhole) {
    const ScriptedDevice device;
    EventLog log(device);
    // Each event takes over 5,000 bytes, about 1.5 million in all, and the limit must hold after
    // every one.
    for (int number = 1; number <= 300; ++number) {
        log.LogAppEvent(std::string(5000, 'x'), {{"number", number}});
        ASSERT_LE(file_size(log.File()), EventLog::kLargestFile);
    }
    const std::string lines = ReadFile(log.File());
    EXPECT_GT(lines.size(), EventLog::kLargestFile / 3);
    // The first line still parses, so the older events were cut off at the end of a line.
    EXPECT_TRUE(ParseJsonObject(lines.substr(0, lines.find('\n'))));
    EXPECT_THAT(lines, testing::EndsWith("{\"number\":300}}\n"));
}

TEST(EventLog, APipeInPlaceOfTheFileIsNotWaitedOn) {
    const Watchdog watchdog;
    const ScriptedDevice device;
    EventLog log(device);
    create_directories(log.File().parent_path());
    // Opening a pipe for writing normally blocks until somebody reads from it, and nobody does
    // here. The pipe must also still be there afterwards.
    ASSERT_EQ(mkfifo(log.File().c_str(), 0600), 0);
    log.LogAppEvent("c_item_get", {});
    EXPECT_EQ(std::filesystem::status(log.File()).type(), std::filesystem::file_type::fifo);
}

class Inbox : public testing::Test {
protected:
    void Listen() {
        inbox.Listen({}, [this](const PushMessage& message) {
            // `at` throws when "gold" is missing, so a message delivered to this listener needs
            // that key.
            heard.push_back(message.from + ":" + message.data.at("gold"));
        });
    }
    void Look() {
        // The inbox looks at its folder once in this many steps, so one call of Look covers one
        // look.
        for (int step = 0; step < PushInbox::kStepsBetweenLooks; ++step)
            inbox.Step();
    }

    TempFolder folder;
    PushInbox inbox{folder.Path()};
    std::vector<std::string> heard;
};

TEST_F(Inbox, AMessageWaitsForAListenerAndArrivesOnce) {
    WriteFile(folder.Path() / "b.json", R"({"gold": 70})");
    WriteFile(folder.Path() / "a.json", R"({"from": "support", "data": {"gold": "50", "more": [1]}})");
    WriteFile(folder.Path() / "notes.txt", R"({"gold": 1})");
    // Nobody listens yet, so this look must leave the messages where they are. The next one
    // delivers them in the order of their names, and the third finds nothing to repeat.
    Look();
    Listen();
    Look();
    Look();
    // In b.json the whole object counts as the data: its sender is empty and the number 70 arrives
    // as text.
    EXPECT_THAT(heard, ElementsAre("support:50", ":70"));
}

TEST_F(Inbox, AHalfWrittenFileGetsASecondChanceAndRubbishIsSetAside) {
    Listen();
    WriteFile(folder.Path() / "slow.json", R"({"gold)");
    // Brackets nested this deep would exhaust the stack of a recursive parser that sets no limit.
    WriteFile(folder.Path() / "rubbish.json", std::string(100'000, '['));
    Look();
    // The first look met half a file and left it in place. Once completed it is delivered by the
    // second look, while the rubbish is renamed and so no longer matches ".json".
    WriteFile(folder.Path() / "slow.json", R"({"gold": "5"})");
    Look();
    EXPECT_THAT(heard, ElementsAre(":5"));
    EXPECT_THAT(ListPlayerFiles(folder.Path(), ".json"), IsEmpty());
    EXPECT_TRUE(exists(folder.Path() / "rubbish.json.rejected"));
}

class LocalGames : public testing::Test {
protected:
    LocalGameServices SignedIn(const std::string& player) const {
        LocalGameServices games(savedGames, player);
        games.Activate();
        games.Authenticate([](bool success) { EXPECT_TRUE(success); });
        // Stepped before it is handed out, so a sign-in that is answered during Step is complete
        // by then.
        games.Step();
        return games;
    }

    TempFolder folder;
    // Built from `folder`, so it has to be declared after it.
    std::filesystem::path savedGames = folder.Path() / "games";
};

TEST_F(LocalGames, NoNameLeadsOutOfTheFolder) {
    for (const std::string& player :
         {std::string("../escaped"), (folder.Path() / "absolute").string(), std::string("..")}) {
        LocalGameServices games = SignedIn(player);
        games.ReportScore(1, "board");
        std::string read;
        // The commit is asked for before the read, and both are done by the Step below, so the
        // read finds what was just written. Each name stores itself as its content, which shows
        // that the odd names still work.
        games.CommitSavedGame(player, {.bytes = player}, [](SavedGameStatus) {});
        games.ReadSavedGame(player, [&](SavedGameStatus, const std::string& bytes) { read = bytes; });
        games.Step();
        EXPECT_EQ(read, player);
    }
    // Both "../escaped" and the absolute path would land directly in this folder, next to "games".
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path(), savedGames);
}

TEST_F(LocalGames, RecordsKeepTheBestAndOnlyWhileSignedIn) {
    SignedIn("Bo").ReportScore(40, "board");
    {
        LocalGameServices games = SignedIn("Ann");
        games.ReportScore(27, "board");
        // A lower score must not replace the 27.
        games.ReportScore(3, "board");
        games.ReportProgress("first", 100);
        games.ReportProgress("half", 50);
        games.SignOut();
        // After signing out, neither the 99 nor the full progress may count, and no screen opens.
        games.ReportScore(99, "board");
        games.ReportProgress("half", 100);
        games.ShowLeaderboard();
        EXPECT_EQ(games.OpenScreen(), LocalGameServices::Screen::None);
    }
    // Valid JSON with the wrong type in each field. It must not keep the other players from being
    // listed.
    WriteFile(savedGames / "broken.record", R"({"player": 1, "scores": {"board": "many"}, "percents": 7})");

    const LocalGameServices games = SignedIn("Ann");
    EXPECT_TRUE(games.IsUnlocked("first"));
    EXPECT_FALSE(games.IsUnlocked("half"));
    EXPECT_THAT(games.Standings("board"), ElementsAre(FieldsAre("Bo", 40), FieldsAre("Ann", 27)));
}

// Both sign in before anything is reported, so the second does not know of the 40. Its 12 and its
// own progress must be merged with the record on disk, not written over it.
TEST_F(LocalGames, MachinesThatShareTheFolderKeepTheBestOfEach) {
    LocalGameServices first = SignedIn("Ann");
    LocalGameServices second = SignedIn("Ann");
    first.ReportScore(40, "board");
    first.ReportProgress("first", 100);
    second.ReportScore(12, "board");
    second.ReportProgress("half", 50);
    const LocalGameServices later = SignedIn("Ann");
    EXPECT_THAT(later.Standings("board"), ElementsAre(FieldsAre("Ann", 40)));
    EXPECT_TRUE(later.IsUnlocked("first"));
}

TEST_F(LocalGames, NothingPlantedInASharedFolderIsFollowedOrWaitedOn) {
    using std::filesystem::file_type;
    const Watchdog watchdog;
    const std::filesystem::path victim = folder.Path() / "victim";
    WriteFile(victim, "precious");
    // Writing through a link would overwrite `victim`, and opening a pipe with nobody at its other
    // end would block.
    create_directories(savedGames);
    // Where each file's draft used to be written, and in the places of the files themselves.
    create_symlink(victim, savedGames / "Ann.record.draft");
    ASSERT_EQ(mkfifo((savedGames / "Ann.info.draft").c_str(), 0600), 0);
    create_symlink(victim, savedGames / "Ann.save");
    ASSERT_EQ(mkfifo((savedGames / "Bo.record").c_str(), 0600), 0);

    LocalGameServices games = SignedIn("Ann");
    games.ReportScore(5, "board");
    // Starts as Success, so a callback that is never called fails the test too.
    SavedGameStatus read = SavedGameStatus::Success;
    // Asked for before the commit, so it meets the planted link and fails; the commit then puts a
    // regular file in the link's place.
    games.ReadSavedGame("Ann", [&](SavedGameStatus status, const std::string&) { read = status; });
    games.CommitSavedGame("Ann", {.bytes = "new"}, [](SavedGameStatus) {});
    games.Step();

    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(read, SavedGameStatus::InternalError);
    EXPECT_THAT(games.Standings("board"), ElementsAre(FieldsAre("Ann", 5)));
    // symlink_status does not follow links, so a link to a regular file would still be noticed.
    for (const char* name : {"Ann.record", "Ann.save", "Ann.info"})
        EXPECT_EQ(symlink_status(savedGames / name).type(), file_type::regular) << name;
    EXPECT_EQ(ReadFile(savedGames / "Ann.save"), "new");
}

} // namespace
} // namespace orlivane
