#pragma once

#include <string>
#include <string_view>

namespace orlivane {

/// The language and the stage, as analytics spell them: "English_12".
std::string StageId();
/// Logs an event whose "StageID" is that, and the game's version.
void LogStageEvent(std::string_view name);

} // namespace orlivane
