#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace orlivane {

/// Answers that a local provider owes. They come a step later, as a remote one's would, so that no caller
/// is entered again from inside its own request.
class Completions {
public:
    void Add(std::function<void()> completion) { mDue.push_back(std::move(completion)); }

    /// Those added meanwhile wait for the next call.
    void Run() {
        for (const auto& completion : std::exchange(mDue, {}))
            completion();
    }

private:
    std::vector<std::function<void()>> mDue;
};

} // namespace orlivane
