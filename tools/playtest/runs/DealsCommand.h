#pragma once

#include <cstdint>
#include <iosfwd>

namespace orlivane {

class Resources;
class Tables;

struct DealsOptions {
    int first = 1;
    int last = 1;
    int seeds = 300;
    int jobs = 1;
    /// The first seed.
    std::uint64_t seed = 1;
};

/// Deals the first map of each stage of a range on a run of seeds, and prints a line of JSON for each stage
/// that some deal leaves without a possible swap. If there is one, it ends with a FatalError that counts
/// them.
void CheckDeals(Resources& resources, Tables& tables, const DealsOptions& options, std::ostream& results);

} // namespace orlivane
