#pragma once

#include "platform/analytics/Analytics.h"

#include <initializer_list>

namespace orlivane {

/// Logs an app event. The two dates are added, and the options become "option1", "option2" and so on:
///
///     LogAppEvent("c_item_get", {"attend_popup", "coin", 100});
void LogAppEvent(std::string_view name, std::initializer_list<EventValue> options);

/// Logs an event of the simpler kind, which has one parameter at most.
void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::string key, EventValue value);

} // namespace orlivane
