/*
 * Runs the built programs through a shell and judges them by exit status, output and error text
 * alone. Shell gives a command the test's own temporary folder as its working directory, so
 * scripts, screenshots and profiles stay there and vanish with the fixture. The first tests run
 * the same seed twice and compare the results; the last walks through failures and expects one
 * line of complaint from each.
 */
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "engine/render/Image.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace orlivane {
namespace {

using testing::HasSubstr;

/// The built programs, as a shell runs them.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    /// In a fresh folder; $BIN holds the programs.
    Outcome Shell(const std::string& command) const {
        // The programs are looked for beside the running test binary, so the directory that the
        // tests are started from doesn't matter.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The parentheses put the whole command under the two redirections, even when it is a
        // chain of several. If cd fails, nothing runs.
        const std::string line = fmt::format("cd '{}' && BIN='{}' && ({}) >output 2>errors",
                                             folder.Path().string(), programs.string(), command);
        const int status = std::system(line.c_str());
        // system() returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), ReadFile(folder.Path() / "output"), ReadFile(folder.Path() / "errors")};
    }

    TempFolder folder;
};

TEST_F(Programs, PlaytestRepeatsItselfByteForByte) {
    // The empty line and the one that starts with # must be passed over without a complaint.
    WriteFile(folder.Path() / "script", "start\nback\nsettle\n\n# look\nstate\nshot shot.png\n");
    const Outcome first = Shell("$BIN/playtest script script --seed 5 && mv shot.png first.png");
    EXPECT_EQ(first.errors, "");
    EXPECT_THAT(first.output, HasSubstr(R"("popups":["ExitPopup"])"));
    // The first picture was renamed, so cmp compares two separate runs. This time the script comes
    // by standard input, and && makes a status of 0 need both the run and the match.
    EXPECT_EQ(Shell("$BIN/playtest script - --seed 5 <script && cmp shot.png first.png").status, 0);
    EXPECT_EQ(Image::Decode(ReadFile(folder.Path() / "shot.png"))->Height(), 1280);
}

TEST_F(Programs, MonkeysRepeatThemselvesByteForByteWhateverTheJobs) {
    // Three runs from seed 4 use seeds 4, 5 and 6, with one line of output for each.
    const Outcome alone = Shell("$BIN/playtest monkey --minutes 1 --runs 3 --seed 4");
    EXPECT_EQ(alone.status, 0) << alone.errors;
    EXPECT_EQ(std::ranges::count(alone.output, '\n'), 3);
    EXPECT_THAT(alone.output, HasSubstr(R"({"seed":6,"result":"ok",)"));
    // With three jobs the runs may finish in another order, but the lines must still come in the
    // order of the seeds.
    EXPECT_EQ(Shell("$BIN/playtest monkey --minutes 1 --runs 3 --seed 4 --jobs 3").output, alone.output);
}

TEST_F(Programs, AFailureIsOneLineAndStatusOne) {
    // All the commands share one folder, so files from earlier ones are still there for later
    // ones. An empty DISPLAY leaves x11 no screen to open. flock holds the lock file while the
    // program runs, and -o keeps the program from inheriting that lock.
    const std::pair<const char*, const char*> cases[]{
        {"echo state | $BIN/playtest script -", "line 1: the game has not been started"},
        {"printf 'start\\ntap Nothing' | $BIN/playtest script -", "line 2: there is no visible control"},
        {"echo dance | $BIN/playtest script -", "there is no command \"dance\""},
        {"echo wait | $BIN/playtest script -", "\"wait SECONDS\""},
        {"echo wait nan | $BIN/playtest script -", "is not a number"},
        {"echo start 99999 | $BIN/playtest script -", "there is no stage 99999"},
        {"$BIN/playtest script missing", "missing: can't be read"},
        {"$BIN/playtest script - --tables missing", "--tables"},
        {"echo junk >MapData_Kor; echo start | $BIN/playtest script - --tables .", "Table/MapData_Kor"},
        {"SDL_VIDEODRIVER=x11 DISPLAY= XDG_DATA_HOME=$PWD $BIN/orlivane", "orlivane: "},
        // A second copy on the same player's files, before it opens a window.
        {"mkdir -p orlivane && flock -o orlivane/lock env SDL_VIDEODRIVER=x11 DISPLAY= XDG_DATA_HOME=$PWD "
         "$BIN/orlivane",
         "another copy of the game is running"},
        {"mkdir p && echo start | flock -o p/lock $BIN/playtest script - --profile p",
         "line 1: another copy of the game is running"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

} // namespace
} // namespace orlivane
