/*
 * Builds the stage's analytics ID from GameCore's current language and stage, and adds the
 * configured version when an event is logged.
 */
#include "screens/field/StageEvents.h"

#include "core/GameCore.h"
#include "core/services/Events.h"
#include "platform/Platform.h"

#include <fmt/core.h>

namespace orlivane {

std::string StageId() {
    const GameCore& core = GameCore::Instance();
    return fmt::format("{}_{}", LanguageOf(core.meCurLanguageType).name, core.miStageNo);
}

void LogStageEvent(std::string_view name) {
    // With version 1.2 the value would read "English_12_1.2".
    LogEvent(name, "StageID",
             fmt::format("{}_{}", StageId(), GameCore::Instance().Services().Config().version));
}

} // namespace orlivane
