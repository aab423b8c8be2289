#pragma once

#include "stages/Stage.h"

#include <filesystem>

namespace orlivane {

/// Reads stages in their text form (docs/stages.md). A fault is a FatalError that names the file and line.
/// Whether they can be played is left to CheckStage, so a test may read a board that the build would refuse.
std::vector<Stage> ReadStages(const std::string& text, const std::string& fileName);

/// The stages of every `.stages` file in a folder, in the order of their numbers.
std::vector<Stage> ReadStageFolder(const std::filesystem::path& folder);

} // namespace orlivane
