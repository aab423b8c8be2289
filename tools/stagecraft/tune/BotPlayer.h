#pragma once

#include "core/tables/Tables.h"
#include "engine/data/Resources.h"
#include "stagecraft/tune/Trial.h"

namespace orlivane {

/// Has the bot play trials, with a progress bar on standard error.
class BotPlayer {
public:
    explicit BotPlayer(int jobs) : mJobs(jobs) {}

    /// A run that is stuck or crashes counts as lost, and is reported at once with its stage and seed.
    void Play(std::string_view title, std::vector<Trial>& trials);
    int Faults() const { return mFaults; }

private:
    Resources mResources;
    Tables mTables{mResources};
    int mJobs;
    int mFaults = 0;
};

} // namespace orlivane
