#pragma once

#include "playtest/bot/Bot.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace orlivane {

class Resources;
class Tables;
struct Stage;

/// One go of the bot at one stage. Nothing is saved.
struct BotRun {
    /// A stage of the tables, played in a game that boots for it.
    int number = 0;
    /// Or else one that need be in no table. It is played in a game that is going already, which is about
    /// twice as quick, and the same seed gives the same moves and score.
    const Stage* stage = nullptr;
    std::uint64_t seed = 1;
    /// Without it a win is quicker, but its score and stars mean nothing.
    bool withFinale = true;
};

struct BotResult : Outcome {
    /// For a run that was stuck or crashed, a line that says how, and names its stage and seed.
    std::string fault;
};

/// A seed for each run of each stage, small enough for any reader of JSON.
std::uint64_t SeedOfRun(std::uint64_t seed, int stage, int run);

/// Plays in `jobs` processes, and reports each run in the order given; what it reports does not depend on
/// `jobs`. This process must not have a game going.
void PlayRuns(Resources& resources, Tables& tables, std::span<const BotRun> runs, int jobs,
              const std::function<void(std::size_t index, const BotResult&)>& report);

} // namespace orlivane
