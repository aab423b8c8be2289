/*
 * Plays a batch of bot runs in workers and reports each result under the index of its run. A
 * Player turns a run into a BotResult, which travels as bytes through Pack and Unpack. It keeps
 * its driver from run to run, so that runs with a stage of their own can switch a game that is
 * already up; after a fault the driver is dropped and the next run boots afresh.
 */
#include "playtest/runs/BotRuns.h"

#include "core/tables/Tables.h"
#include "playtest/Driver.h"
#include "playtest/runs/Workers.h"
#include "screens/GameManager.h"
#include "stages/Stage.h"

#include <fmt/core.h>

#include <cstring>

namespace orlivane {

namespace {

constexpr int kSeedBits = 48;

int NumberOf(const BotRun& run) {
    return run.stage ? run.stage->row.miIndex : run.number;
}

/// Plays one run after another.
class Player {
public:
    Player(Resources& resources, Tables& tables) : mResources(resources), mTables(tables) {}

    // An exception and a stuck bot both come back as a fault in the result, so one bad run doesn't
    // end the batch.
    BotResult Play(const BotRun& run) {
        BotResult result;
        try {
            Begin(run);
            result = {Bot(*mDriver, run.withFinale).Play()};
            if (result.ending == Ending::Stuck)
                result.fault = fmt::format("stuck in {}", NameOf(mDriver->Manager().mGameState));
        } catch (const std::exception& error) {
            result.fault = error.what();
        }
        if (!result.fault.empty())
            Leave();
        return result;
    }

    /// Ends the game, and so removes its profile.
    void Leave() { mDriver.reset(); }

private:
    void Begin(const BotRun& run) {
        if (!run.stage)
            return Boot(run.number, run.seed);
        // SwitchTo needs a game that is up, so without one stage 1 is booted and played by the bot
        // first, and its result is thrown away.
        if (!mDriver) {
            Boot(1, run.seed);
            Bot(*mDriver).Play();
        }
        mDriver->SwitchTo(*run.stage, run.seed);
    }

    void Boot(int stage, std::uint64_t seed) {
        // emplace destroys the old driver before it builds the new one, so a player never has two
        // at once.
        mDriver.emplace(mResources, mTables, DriverOptions{.seed = seed, .inMemory = true});
        mDriver->Start(stage);
    }

    Resources& mResources;
    Tables& mTables;
    std::optional<Driver> mDriver;
};

// Sliced down to the Outcome, whose bytes can be copied as they are, unlike those of the fault
// string, which follows as text.
std::string Pack(const BotResult& result) {
    const Outcome outcome = result;
    return std::string(reinterpret_cast<const char*>(&outcome), sizeof outcome) + result.fault;
}

BotResult Unpack(const std::string& bytes) {
    Outcome outcome;
    std::memcpy(&outcome, bytes.data(), sizeof outcome);
    return {outcome, bytes.substr(sizeof outcome)};
}

} // namespace

// A draw between the two parts keeps their order significant: with plain sums, stage 1, run 2 and
// stage 2, run 1 would get the same seed.
std::uint64_t SeedOfRun(std::uint64_t seed, int stage, int run) {
    for (const int part : {stage, run})
        seed = Random(seed).Next() + part;
    // Shifts by 64 - 48 = 16, so a seed is below 2^48.
    return Random(seed).Next() >> (64 - kSeedBits);
}

void PlayRuns(Resources& resources, Tables& tables, std::span<const BotRun> runs, int jobs,
              const std::function<void(std::size_t, const BotResult&)>& report) {
    // Read before the workers are made, which then share it.
    tables.Stages();
    Player player(resources, tables);
    const auto work = [&](std::size_t index) { return Pack(player.Play(runs[index])); };
    const auto take = [&](std::size_t index, const std::optional<std::string>& answer) {
        BotResult result = answer ? Unpack(*answer) : BotResult{{}, "crashed"};
        // Stage and seed are added here and not in the worker, so that a crash, which sends no
        // answer, is labelled too.
        if (!result.fault.empty())
            result.fault =
                fmt::format("stage {}, seed {}: {}", NumberOf(runs[index]), runs[index].seed, result.fault);
        report(index, result);
    };
    RunInWorkers(runs.size(), jobs, {work, [&] { player.Leave(); }, take});
}

} // namespace orlivane
