/*
 * Runs a new routine at once to its first wait, and keeps ended ones listed until DropEnded.
 */
#include "engine/scene/Routines.h"

namespace orlivane {

Handle<RunningRoutine> Routines::Start(Object& owner, Routine routine) {
    RunningRoutine& run = *mRunning.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    if (run.StillRuns())
        run.Resume();
    return run;
}

void Routines::Resume(bool endOfFrame) {
    // Routines started meanwhile lie past the count and wait for the next call.
    for (std::size_t i = 0, count = mRunning.size(); i < count; ++i)
        if (RunningRoutine& run = *mRunning[i]; run.StillRuns() && run.IsDue(endOfFrame))
            run.Resume();
}

void Routines::DropEnded() {
    std::erase_if(mRunning, [](const auto& run) { return !run->StillRuns(); });
}

} // namespace orlivane
