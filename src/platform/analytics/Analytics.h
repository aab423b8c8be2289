#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orlivane {

using EventValue = std::variant<std::string, int>;

struct EventParameter {
    std::string key;
    EventValue value;
};

using EventParameters = std::vector<EventParameter>;

/// Takes note of what players do. No call reports a failure.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Marks the start of a spell of play. `done` runs once the provider is ready, which may be never.
    virtual void Activate(std::function<void()> done) = 0;
    virtual void LogAppEvent(std::string_view name, const EventParameters& parameters) = 0;
    /// The second, simpler kind of event.
    virtual void LogEvent(std::string_view name, const std::optional<EventParameter>& parameter) = 0;
};

} // namespace orlivane
