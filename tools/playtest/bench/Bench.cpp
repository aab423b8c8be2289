#include "playtest/bench/Bench.h"

#include "core/tables/Tables.h"
#include "engine/data/Resources.h"
#include "playtest/Driver.h"
#include "playtest/bench/Timings.h"
#include "playtest/bot/Bot.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace orlivane {

namespace {

/// The bot plays this many stages, spread evenly over all there are.
constexpr int kStagesPlayed = 40;

double Rounded(double figure) {
    return std::round(figure * 10) / 10;
}

double MillisecondsToLoad(Tables& tables) {
    Timings loading;
    for (std::size_t language = 0; language < kLanguages.size(); ++language)
        tables.Messages(static_cast<LanguageType>(language));
    tables.Maps();
    tables.Stages();
    loading.Lap();
    return loading.Mean() / 1000;
}

/// With the bot's thinking, in the step that follows it.
Timings TimeSteps(Resources& resources, Tables& tables, std::uint64_t seed) {
    const int stride = std::max(tables.Stages().Count() / kStagesPlayed, 1);
    Timings steps;
    for (int index = 0; const auto& [number, stage] : tables.Stages().GetDic()) {
        if (++index % stride != 0)
            continue;
        Driver driver(resources, tables, {.seed = seed});
        driver.Start(number);
        driver.afterStep = [&steps] { steps.Lap(); };
        steps.Start();
        Bot(driver).Play();
    }
    return steps;
}

} // namespace

std::string Bench(const std::filesystem::path& replacementTables, std::uint64_t seed) {
    Resources resources;
    Tables tables(resources, replacementTables);
    nlohmann::ordered_json figures{{"tables_ms", Rounded(MillisecondsToLoad(tables))}};

    const Timings steps = TimeSteps(resources, tables, seed);
    figures["step_us_mean"] = Rounded(steps.Mean());
    figures["step_us_p99"] = Rounded(steps.Percentile(99));
    return figures.dump();
}

} // namespace orlivane
