#pragma once

#include "core/tables/Tables.h"
#include "engine/data/Resources.h"
#include "stagecraft/tune/Trial.h"

namespace orlivane {

/// Has the bot play trials, and deals stages, with a progress bar on standard error.
class BotPlayer {
public:
    /// The seeds that Deal deals each stage on, from 1 on. ctest deals the first 30.
    static constexpr int kDeals = 1000;

    explicit BotPlayer(int jobs) : mJobs(jobs) {}

    /// A run that is stuck or crashes counts as lost, and is reported at once with its stage and seed.
    void Play(std::string_view title, std::vector<Trial>& trials);
    /// A stage that can't be dealt is reported at once, and counts as having no deal without a move.
    std::vector<int> Deal(std::span<const Stage* const> stages);
    int Faults() const { return mFaults; }

private:
    Resources mResources;
    Tables mTables{mResources};
    int mJobs;
    int mFaults = 0;
};

} // namespace orlivane
