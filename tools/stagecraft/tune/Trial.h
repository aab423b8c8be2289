#pragma once

#include "stages/Stage.h"

#include <cstdint>
#include <functional>
#include <span>

namespace orlivane {

/// Some runs of a stage by the bot.
struct Trial {
    struct Run {
        bool won = false;
        int movesUsed = 0;
        int score = 0;
    };

    Stage stage;
    int runCount = 0;
    /// No two trials of a stage share one.
    std::uint64_t seed = 0;
    /// Without the finale a run is quicker, but its score means nothing.
    bool withFinale = false;
    std::vector<Run> runs;
};

/// Fills in the runs of each trial. `title` is for a progress bar.
using PlayTrials = std::function<void(std::string_view title, std::vector<Trial>& trials)>;

/// Deals each stage on a few hundred seeds, and counts the deals of its first map that have no move.
using CountDealsWithoutMove = std::function<std::vector<int>(std::span<const Stage* const> stages)>;

} // namespace orlivane
