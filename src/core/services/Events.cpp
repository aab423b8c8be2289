/*
 * Sends app events through FacebookManager, with two dates put in front, and the simpler events
 * straight to the analytics service.
 */
#include "core/services/Events.h"

#include "core/GameCore.h"
#include "core/services/FacebookManager.h"
#include "platform/Platform.h"

namespace orlivane {

void LogAppEvent(std::string_view name, std::initializer_list<EventValue> options) {
    // The install date comes from this manager, so it has to have set `firstinstall` before the
    // first app event.
    const FacebookManager& manager = FacebookManager::Instance();
    EventParameters parameters{{"install_date", manager.firstinstall},
                               {"log_date", GameCore::Instance().Services().GetDevice().Now().CompactDate()}};
    int number = 0;
    // Numbering starts at 1 and follows the order of the list, so moving an option changes its
    // key.
    for (const EventValue& option : options)
        parameters.push_back({"option" + std::to_string(++number), option});
    manager.SetLog(name, parameters);
}

void LogEvent(std::string_view name) {
    GameCore::Instance().Services().Events().LogEvent(name, std::nullopt);
}

void LogEvent(std::string_view name, std::string key, EventValue value) {
    GameCore::Instance().Services().Events().LogEvent(name, EventParameter{std::move(key), std::move(value)});
}

} // namespace orlivane
