/*
 * Flattens trials into single runs and stages into deals, hands them to the playtest code, and
 * sorts each result back by the index it arrives with. Both calls use the same resources, tables
 * and job count, and add to one fault count that is not reset between them.
 */
#include "stagecraft/tune/BotPlayer.h"

#include "playtest/runs/BotRuns.h"
#include "playtest/runs/Deals.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

void ShowProgress(std::string_view title, std::size_t done, std::size_t total, std::string_view things) {
    constexpr std::size_t kWidth = 40;
    const auto percentAt = [total](std::size_t runs) { return runs * 100 / total; };
    // Prints only when the whole percentage changes: of 1000 runs, the 10th shows 1% and the next
    // nine print nothing. The first is let through by itself, as 1 of 1000 is still 0%.
    if (done == 1 || percentAt(done) != percentAt(done - 1))
        fmt::print(stderr, "\r{:16} [{:{}}] {:3}% of {} {}{}", title, std::string(done * kWidth / total, '#'),
                   kWidth, percentAt(done), total, things, done == total ? "\n" : "");
}

} // namespace

void BotPlayer::Play(std::string_view title, std::vector<Trial>& trials) {
    std::vector<BotRun> runs;
    // Runs parallel to `runs`, so an index finds the trial to credit. These point into `trials`,
    // which must not grow or shrink until the runs are played.
    std::vector<Trial*> owners;
    for (Trial& trial : trials)
        for (int run = 0; run < trial.runCount; ++run) {
            runs.push_back({.stage = &trial.stage,
                            .seed = SeedOfRun(trial.seed, trial.stage.row.miIndex, run),
                            .withFinale = trial.withFinale});
            owners.push_back(&trial);
        }
    PlayRuns(mResources, mTables, runs, mJobs, [&](std::size_t index, const BotResult& result) {
        // Appends, so a trial played twice keeps both sets of runs.
        owners[index]->runs.push_back({result.ending == Ending::Clear, result.movesUsed, result.score});
        if (!result.fault.empty()) {
            ++mFaults;
            fmt::print(stderr, "\n{}\n", result.fault);
        }
        ShowProgress(title, index + 1, runs.size(), "runs");
    });
}

std::vector<int> BotPlayer::Deal(std::span<const Stage* const> stages) {
    std::vector<DealtStage> dealt;
    for (const Stage* stage : stages)
        dealt.push_back({.stage = stage});
    // Sized beforehand with zeros, so that each count can be written at its stage's index.
    std::vector<int> withoutMove(stages.size());
    DealStages(mResources, mTables, dealt, {.first = 1, .count = kDeals}, mJobs,
               [&](std::size_t index, const DealResult& result) {
                   withoutMove[index] = static_cast<int>(result.withoutMove.size());
                   if (!result.fault.empty()) {
                       ++mFaults;
                       fmt::print(stderr, "\n{}\n", result.fault);
                   }
                   ShowProgress("deals", index + 1, stages.size(), "stages");
               });
    return withoutMove;
}

} // namespace orlivane
