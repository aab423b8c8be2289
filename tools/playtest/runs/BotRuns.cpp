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

Tables& HoldingOnly(Tables& tables, const Stage& stage) {
    MapTable maps;
    for (const MapData& map : stage.maps)
        maps.Add(map);
    StageTable stages;
    stages.Add(stage.row);
    tables.Define(std::move(maps), std::move(stages));
    return tables;
}

BotResult Play(Resources& resources, Tables& tables, const BotRun& run) try {
    Driver driver(resources, tables, {.seed = run.seed, .inMemory = true});
    driver.Start(NumberOf(run));
    BotResult result{Bot(driver, run.withFinale).Play()};
    if (result.ending == Ending::Stuck)
        result.fault = fmt::format("stuck in {}", NameOf(driver.Manager().mGameState));
    return result;
} catch (const std::exception& error) {
    return {{}, error.what()};
}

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

std::uint64_t SeedOfRun(std::uint64_t seed, int stage, int run) {
    for (const int part : {stage, run})
        seed = Random(seed).Next() + part;
    return Random(seed).Next() >> (64 - kSeedBits);
}

void PlayRuns(Resources& resources, Tables& tables, std::span<const BotRun> runs, int jobs,
              const std::function<void(std::size_t, const BotResult&)>& report) {
    Tables ownTables(resources);
    const auto work = [&](std::size_t index) {
        const BotRun& run = runs[index];
        return Pack(Play(resources, run.stage ? HoldingOnly(ownTables, *run.stage) : tables, run));
    };
    Workers::Run(runs.size(), jobs, work, [&](std::size_t index, std::optional<std::string> answer) {
        BotResult result = answer ? Unpack(*answer) : BotResult{{}, "crashed"};
        if (!result.fault.empty())
            result.fault =
                fmt::format("stage {}, seed {}: {}", NumberOf(runs[index]), runs[index].seed, result.fault);
        report(index, result);
    });
}

} // namespace orlivane
