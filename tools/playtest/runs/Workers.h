#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace orlivane {

/// Does numbered tasks side by side in copies of this process, so that a crash costs only its own task.
class Workers {
public:
    /// Runs in a worker, and gives some bytes: at least one, and at most kLongestAnswer.
    using Work = std::function<std::string(std::size_t task)>;
    /// Runs in this process. There is no answer if the worker died, or computed for minutes on end.
    using Take = std::function<void(std::size_t task, std::optional<std::string> answer)>;

    static constexpr std::size_t kLongestAnswer = 1024;

    /// The answers are taken in the order of the tasks, whatever the number of workers.
    static void Run(std::size_t tasks, int jobs, const Work& work, const Take& take);
};

} // namespace orlivane
