/*
 * Lays a range of stages out as a flat list of runs, has PlayRuns play it, and writes a line as
 * each report comes in. The index in a report is a place in that list, which is how a result finds
 * its stage and seed again. Faults are gathered on the way and thrown at the end, after the lines
 * of all the runs.
 */
#include "playtest/runs/StagesCommand.h"

#include "core/tables/Tables.h"
#include "engine/base/FatalError.h"
#include "playtest/bot/Holes.h"
#include "playtest/runs/BotRuns.h"

#include <unistd.h>

#include <ostream>

namespace orlivane {

namespace {

std::vector<BotRun> ListRuns(Tables& tables, const StagesOptions& options) {
    if (options.first > options.last)
        throw FatalError("there are no stages from {} to {}", options.first, options.last);
    std::vector<BotRun> runs;
    // The runs of a stage stand together: stages 5 to 6 with 2 runs each give 5, 5, 6, 6. A
    // missing stage throws here, before anything is played.
    for (int stage = options.first; stage <= options.last; ++stage) {
        if (!tables.Stages().Get(stage))
            throw FatalError("there is no stage {}", stage);
        for (int run = 0; run < options.runs; ++run)
            runs.push_back({.number = stage, .seed = SeedOfRun(options.seed, stage, run)});
    }
    return runs;
}

std::string LineOf(const BotRun& run, const Outcome& outcome) {
    return fmt::format(
        R"({{"stage":{},"seed":{},"result":"{}","moves_left":{},"score":{},"stars":{},"frames":{},"holes":{},)"
        R"("longest_empty":{}}})",
        run.number, run.seed, NameOf(outcome.ending), outcome.movesLeft, outcome.score, outcome.stars,
        outcome.frames, outcome.holes, outcome.longestEmpty);
}

/// Only on a terminal that the results do not go to.
void ShowProgress(std::size_t done, std::size_t total) {
    if (isatty(STDERR_FILENO) && !isatty(STDOUT_FILENO))
        fmt::print(stderr, "\r{} of {} runs{}", done, total, done == total ? "\n" : "");
}

} // namespace

void PlayStages(Resources& resources, Tables& tables, const StagesOptions& options, std::ostream& results) {
    const std::vector<BotRun> runs = ListRuns(tables, options);
    std::vector<std::string> faults;
    PlayRuns(resources, tables, runs, options.jobs, [&](std::size_t index, const BotResult& result) {
        results << LineOf(runs[index], result) << std::endl;
        // A run adds one fault at most, so the size of the list is the number of failed runs.
        // Reports come in the order of the runs, so its front is the earliest of them.
        if (!result.fault.empty())
            faults.push_back(result.fault);
        else if (options.refuseHoles && result.holes > 0)
            faults.push_back(
                fmt::format("stage {}, seed {}: {} of its cells stayed empty for {} moves or more",
                            runs[index].number, runs[index].seed, result.holes, Holes::kHoleMoves));
        ShowProgress(index + 1, runs.size());
    });
    if (!faults.empty())
        throw FatalError("{} of {} runs failed; the first is {}", faults.size(), runs.size(), faults.front());
}

} // namespace orlivane
