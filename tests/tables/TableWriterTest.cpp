/*
 * Checks that baking the stages again touches only the table files whose content has changed. The
 * test writes a first set, moves the files' times an hour back, and compares the times after each
 * later write with that record.
 */
#include "tables/TableWriter.h"
#include "engine/base/TempFolder.h"
#include "stages/StageReader.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orlivane {
namespace {

namespace fs = std::filesystem;

// The first stage is the same in every call, so any difference between two bakes comes from the
// second.
std::vector<Stage> TwoStages(const std::string& secondStage) {
    return ReadStages("stage 1\nmap\n  . . .\n  . . .\n  . . .\n\nstage 2\n" + secondStage, "test");
}

std::map<std::string, fs::file_time_type> TimesIn(const fs::path& folder) {
    std::map<std::string, fs::file_time_type> times;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        times[file.path().filename().string()] = file.last_write_time();
    return times;
}

/// All stages are baked for a change in any of them, and the tables that come out the same keep their times.
TEST(TableWriter, RewritesOnlyTheTablesThatChanged) {
    const TempFolder folder;
    const TableWriter writer(folder.Path(), "Orlivane");
    const std::string before = "moves 20\nmap\n  . . .\n  . . .\n  . . .\n";
    writer.WriteStages(TwoStages(before));
    // Without this, a file rewritten moments later could show the same time on a coarse file clock
    // and pass as untouched.
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path()))
        fs::last_write_time(file.path(), anHourAgo);
    // Read back from the disk, since the file system may round the time that was set.
    const auto old = TimesIn(folder.Path());
    ASSERT_EQ(old.size(), 4u);

    const auto rewrittenBy = [&](const std::string& secondStage) {
        writer.WriteStages(TwoStages(secondStage));
        std::set<std::string> rewritten;
        for (const auto& [name, time] : TimesIn(folder.Path()))
            if (time != old.at(name))
                rewritten.insert(name);
        return rewritten;
    };
    // The unchanged bake must come first: the old times are never refreshed, so a file rewritten
    // here would show up in the next call too.
    EXPECT_EQ(rewrittenBy(before), std::set<std::string>{});
    EXPECT_EQ(rewrittenBy("moves 25\nmap\n  . . .\n  . - .\n  . . .\n"),
              (std::set<std::string>{"MapData_Kor", "Map_0002_1_Kor"}));
}

} // namespace
} // namespace orlivane
