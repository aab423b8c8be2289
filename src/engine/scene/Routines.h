#pragma once

#include "engine/scene/Routine.h"

#include <vector>

namespace orlivane {

/// The world's running routines, resumed in the order they were started.
class Routines {
public:
    Handle<RunningRoutine> Start(Object& owner, Routine routine);
    void Resume(bool endOfFrame);
    void DropEnded();

private:
    std::vector<std::unique_ptr<RunningRoutine>> mRunning;
};

} // namespace orlivane
