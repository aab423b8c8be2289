#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace orlivane {

/// Numbered tasks, to be done side by side in copies of this process, so that a crash costs only its own
/// task.
struct Work {
    static constexpr std::size_t kLongestAnswer = 1024;

    /// In a worker: does a task, and gives at least one byte.
    std::function<std::string(std::size_t task)> answer;
    /// In a worker, which runs no destructors: tidies up after its last task.
    std::function<void()> finish;
    /// In this process, in the order of the tasks. There is no answer if the worker died, or ran out of
    /// patience.
    std::function<void(std::size_t task, const std::optional<std::string>& answer)> take;
    /// A task that takes this many seconds of the processor is caught in a loop, and its worker is ended.
    long patience = 180;
};

void RunInWorkers(std::size_t tasks, int jobs, const Work& work);

} // namespace orlivane
