#pragma once

#include "playtest/Driver.h"

#include <iosfwd>

namespace orlivane {

struct MonkeyOptions {
    float minutes = 1;
    /// Of seeds one after another from the driver's.
    int runs = 1;
    int jobs = 1;
    /// Each action goes to standard error.
    bool trace = false;
    DriverOptions driver;
};

/// Lets a monkey play each seed for that many minutes of game time, and prints a line of JSON for each run.
/// If any broke an invariant or crashed, it ends with a FatalError that names the first, its seed and its
/// step.
void PlayMonkeys(Resources& resources, Tables& tables, const MonkeyOptions& options, std::ostream& results);

} // namespace orlivane
