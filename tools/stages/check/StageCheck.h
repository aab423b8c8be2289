#pragma once

#include "stages/Stage.h"

namespace orlivane {

/// Refuses a stage that the rules can't play: one that would never come to rest, or can't be won. The
/// FatalError names the file and the line at fault.
void CheckStage(const Stage& stage);

} // namespace orlivane
