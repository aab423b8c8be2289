#pragma once

#include <functional>
#include <vector>

namespace orlivane {

class DemoBoard;

namespace film {

/// One thing done to the demonstration board; Steps.h has the kinds.
using Step = std::function<void(DemoBoard&)>;

/// The steps that set an empty board up for a film, all done at once.
using Layout = std::vector<Step>;

struct Cue {
    /// Seconds from the film's start. Cues of the same time run in their order.
    float time;
    Step step;
};

/// Its last step is Restart.
using Film = std::vector<Cue>;

} // namespace film

} // namespace orlivane
