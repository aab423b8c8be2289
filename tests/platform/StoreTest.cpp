#include "Watchdog.h"
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerFolderLock.h"
#include "platform/store/SaveFile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <random>
#include <thread>

namespace orlivane {
namespace {

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// One run's view of a save file.
struct Stores {
    explicit Stores(const std::filesystem::path& path) : file(path) {}

    SaveFile file;
    KeyValueStore plain{file};
    KeyValueStore checked{file, "secret"};
};

/// While it lasts, no write reaches past a file's first kilobyte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &mUsual);
        const rlimit small{1024, mUsual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mUsual);
        std::signal(SIGXFSZ, mUsualHandler);
    }

private:
    rlimit mUsual{};
    sighandler_t mUsualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

class Store : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path path = folder.Path() / "odd? 100% #1/progress.db";
};

TEST_F(Store, ValuesSurviveARestart) {
    const std::string odd("a#b\0'); DROP TABLE store; --\xff", 29);
    {
        Stores run(path);
        run.checked.SetInt("iCoin", -7);
        run.checked.SetString("odd'key", odd);
        run.plain.SetString("NoAds", "tRUE");
        run.plain.SetString("empty", "");
    }
    const Stores run(path);
    EXPECT_EQ(run.checked.GetInt("iCoin"), -7);
    EXPECT_EQ(run.checked.GetString("odd'key"), odd);
    EXPECT_TRUE(run.plain.GetBool("NoAds"));
    EXPECT_EQ(run.plain.GetString("empty", "fallback"), "");
    EXPECT_EQ(run.plain.GetInt("NoAds", 3), 3);
    EXPECT_TRUE(run.plain.GetBool("missing", true));
    EXPECT_TRUE(run.plain.HasKey("iCoin"));
    EXPECT_FALSE(run.checked.HasKey("missing"));
}

TEST_F(Store, AnEditedOrCopiedValueReadsAsTheFallback) {
    Stores run(path);
    run.checked.SetInt("miStarNum_1", 23);
    const std::string signature = run.plain.GetString("miStarNum_1").substr(2);

    const std::pair<std::string, std::string> forgeries[] = {
        {"miStarNum_1", "99" + signature},
        {"miStarNum_1", "23"},
        {"iCoin", "23" + signature},
        {"miStarNum_12", "3" + signature},
    };
    for (const auto& [key, stored] : forgeries) {
        run.plain.SetString(key, stored);
        EXPECT_TRUE(run.checked.HasKey(key));
        EXPECT_EQ(run.checked.GetInt(key, -1), -1) << key << " = " << stored;
    }
}

TEST_F(Store, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    for (const std::string number : {"1", "2"}) {
        WriteFile(path, "not a database, take " + number);
        CaptureStderr();
        Stores(path).plain.SetInt("fresh", 1);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("starts afresh"));
        EXPECT_EQ(Stores(path).plain.GetInt("fresh"), 1);
    }
    EXPECT_EQ(ReadFile(path.string() + ".unreadable-1"), "not a database, take 1");
    EXPECT_EQ(ReadFile(path.string() + ".unreadable-2"), "not a database, take 2");
}

TEST_F(Store, ADamagedFileThatStillReadsIsReplacedAndLosesNothing) {
    // Bytes 18 and 19 of the header give the versions needed to write and to read the file; 2 and 2 say it
    // keeps a write-ahead log, 1 and 1 a rollback journal, as another tool may leave it.
    const struct {
        std::size_t place;
        std::string_view bytes;
    } spoilt[] = {
        {18, "\x7f"},     // a newer writer, with a write-ahead log
        {18, "\x03\x01"}, // a newer writer, with a rollback journal
        {39, "\x7f"},     // more free pages than the file has
    };
    for (const auto& [place, bytes] : spoilt) {
        const std::filesystem::path file = folder.Path() / fmt::format("{}-{}", place, bytes.size());
        Stores(file).checked.SetInt("iCoin", 600);
        WriteFile(file, ReadFile(file).replace(place, bytes.size(), bytes));
        CaptureStderr();
        Stores(file).checked.SetInt("StarCount", 3);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("unreadable-1"));

        const Stores run(file);
        EXPECT_EQ(run.checked.GetInt("iCoin"), 600);
        EXPECT_EQ(run.checked.GetInt("StarCount"), 3);
    }
}

TEST_F(Store, WhatIsNoFileIsSetAsideRatherThanWaitedOnOrRefused) {
    using std::filesystem::file_type;
    const Watchdog watchdog;
    // In the save file's own place a pipe is all there is; beside it, where the journals go, a link or a
    // pipe stands in for a file that the database can't do without, or looks for at every start.
    for (const std::string_view name : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path file = folder.Path() / fmt::format("save{}.db", name);
        const std::string planted = file.string() + std::string(name);
        Stores(file).checked.SetInt("iCoin", 600);
        std::filesystem::remove(planted);
        if (name == "-wal")
            create_symlink(folder.Path() / "elsewhere", planted);
        else
            ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);

        CaptureStderr();
        Stores(file).checked.SetInt("StarCount", 3);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("unreadable-1")) << name;
        const Stores run(file);
        EXPECT_EQ(run.checked.GetInt("StarCount"), 3) << name;
        EXPECT_EQ(run.checked.GetInt("iCoin"), name.empty() ? 0 : 600) << name;
        EXPECT_NE(symlink_status(std::filesystem::path(planted + ".unreadable-1")).type(),
                  file_type::not_found)
            << name;
    }
}

/// Runs `body` in a child process as a user who is not root, since root may write any file, and who owns
/// `folder`; its result is whether all went as it should.
bool AsAnotherUser(const std::filesystem::path& folder, const std::function<bool()>& body) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0)
        return body();
    const pid_t child = fork();
    if (child == 0) {
        const bool ok = chmod(folder.parent_path().c_str(), 0755) == 0 &&
                        chown(folder.c_str(), kNobody, kNobody) == 0 && setgid(kNobody) == 0 &&
                        setuid(kNobody) == 0 && body();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Store, AJournalThatMayNotBeWrittenBesideAFileThatMayIsDamage) {
    // As another user's run of the game may leave it, or one that ended in the middle of a write.
    const std::filesystem::path profile = folder.Path() / "profile";
    create_directories(profile);
    const std::filesystem::path file = profile / "progress.db";
    EXPECT_TRUE(AsAnotherUser(profile, [&] {
        Stores(file).checked.SetInt("iCoin", 600);
        WriteFile(file.string() + "-shm", "");
        chmod((file.string() + "-shm").c_str(), 0444);
        Stores(file).checked.SetInt("StarCount", 3);
        const Stores run(file);
        return run.checked.GetInt("iCoin") == 600 && run.checked.GetInt("StarCount") == 3 &&
               std::filesystem::exists(file.string() + ".unreadable-1-shm");
    }));
}

TEST_F(Store, AFailedWriteIsReportedAndGoesWithTheNext) {
    {
        Stores run(path);
        CaptureStderr();
        {
            const FullDisk full;
            run.checked.SetInt("iCoin", 600);
        }
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("can't be saved"));
        EXPECT_EQ(run.checked.GetInt("iCoin"), 600);
        run.checked.SetInt("StarCount", 3);
    }
    EXPECT_EQ(Stores(path).checked.GetInt("iCoin"), 600);
}

TEST_F(Store, StartingOnAFullDiskKeepsTheProgress) {
    Stores(path).checked.SetInt("iCoin", 600);
    CaptureStderr();
    int coins = 0;
    {
        const FullDisk full;
        coins = Stores(path).checked.GetInt("iCoin");
    }
    EXPECT_THAT(GetCapturedStderr(), Not(HasSubstr("afresh")));
    EXPECT_EQ(coins, 600);
    EXPECT_EQ(Stores(path).checked.GetInt("iCoin"), 600);
}

TEST_F(Store, APlayersFolderIsHeldOnceForAProcessUntilItsLastHolderLetsGo) {
    const std::filesystem::path profile = folder.Path() / "profile";
    // As another process would find it.
    const auto isFree = [&] {
        const int other = open((profile / "lock").c_str(), O_RDWR | O_CLOEXEC);
        const bool free = flock(other, LOCK_EX | LOCK_NB) == 0;
        close(other);
        return free;
    };
    auto first = PlayerFolderLock::Hold(profile);
    auto second = PlayerFolderLock::Hold(profile / "." / "");
    EXPECT_EQ(first, second);
    first.reset();
    EXPECT_FALSE(isFree());
    second.reset();
    EXPECT_TRUE(isFree());
    EXPECT_NE(PlayerFolderLock::Hold(profile), nullptr);
}

std::string LongText(int count) {
    return std::string(20'000, static_cast<char>('a' + count % 26));
}

void Tell(int pipe, int news) {
    if (write(pipe, &news, sizeof news) < 0)
        _exit(1);
}

/// Counts upwards in three keys. The pipe hears -count as each count begins, and count once it is written.
[[noreturn]] void WriteForEver(const std::filesystem::path& path, int pipe) {
    Stores run(path);
    for (int count = run.checked.GetInt("first") + 1;; ++count) {
        Tell(pipe, -count);
        run.file.Transaction([&] {
            run.checked.SetInt("first", count);
            run.checked.SetString("long", LongText(count));
            run.checked.SetInt("last", count);
        });
        Tell(pipe, count);
    }
}

/// What the writer last told before it was killed.
struct LastWord {
    int written = 0;
    bool writing = false;
};

/// Lets a writer start, and kills it `after` its first count is on the disk.
LastWord KillAWriter(const std::filesystem::path& path, std::chrono::microseconds after) {
    int ends[2] = {};
    EXPECT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0)
        WriteForEver(path, ends[1]);
    close(ends[1]);

    int news = 0;
    while (news <= 0 && read(ends[0], &news, sizeof news) > 0) {
    }
    std::this_thread::sleep_for(after);
    if (writer > 0)
        kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &news, sizeof news) > 0) {
    }
    close(ends[0]);
    return news < 0 ? LastWord{-news - 1, true} : LastWord{news, false};
}

TEST_F(Store, AKillInTheMiddleOfWritingLeavesEveryValueOldOrNew) {
    constexpr int kRounds = 100;
    std::mt19937 dice(3);
    std::uniform_int_distribution<int> moments(0, 3000);
    int killedWhileWriting = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::chrono::microseconds after(moments(dice));
        const LastWord last = KillAWriter(path, after);
        SCOPED_TRACE(fmt::format("killed {} microseconds in, after count {}", after.count(), last.written));
        killedWhileWriting += last.writing;

        const Stores run(path);
        const int count = run.checked.GetInt("first");
        if (last.writing)
            ASSERT_THAT(count, testing::AnyOf(last.written, last.written + 1));
        else
            ASSERT_EQ(count, last.written);
        ASSERT_EQ(run.checked.GetInt("last"), count);
        ASSERT_TRUE(run.checked.GetString("long") == LongText(count));
    }
    EXPECT_GT(killedWhileWriting, kRounds / 4) << "most kills should come in the middle of a write";
}

} // namespace
} // namespace orlivane
