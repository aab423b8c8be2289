#pragma once

#include <cstdint>
#include <iosfwd>

namespace orlivane {

class Resources;
class Tables;

struct StagesOptions {
    int first = 1;
    int last = 1;
    int runs = 1;
    int jobs = 1;
    std::uint64_t seed = 1;
    /// A run that leaves a hole fails, as a stuck one does.
    bool refuseHoles = false;
};

/// Has the bot play a range of stages, and prints a line of JSON for each run. If any was stuck or crashed,
/// or left a hole when they are refused, it ends with a FatalError that names the first.
void PlayStages(Resources& resources, Tables& tables, const StagesOptions& options, std::ostream& results);

} // namespace orlivane
