#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace orlivane {

class Resources;
class Tables;
struct Stage;

/// A stage to be dealt: one of the tables, or else one that need be in no table.
struct DealtStage {
    int number = 0;
    const Stage* stage = nullptr;
};

/// The dice seeds to deal on, one after another.
struct DealSeeds {
    std::uint64_t first = 1;
    int count = 300;
};

struct DealResult {
    /// The seeds on which the first map is dealt with no possible swap, so that the board would shuffle
    /// before the player could touch it.
    std::vector<std::uint64_t> withoutMove;
    /// If the stage could not be dealt, what went wrong, with its number.
    std::string fault;
};

/// Deals the first map of each stage on each seed, as the game does when the stage starts on that seed's
/// dice (as in a run of the bot at a stage in memory), in `jobs` processes. It reports each stage in the
/// order given, and what it reports does not depend on `jobs`. This process must not have a game going.
void DealStages(Resources& resources, Tables& tables, std::span<const DealtStage> stages, DealSeeds seeds,
                int jobs, const std::function<void(std::size_t index, const DealResult&)>& report);

} // namespace orlivane
