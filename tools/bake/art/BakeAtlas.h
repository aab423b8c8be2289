#pragma once

#include <filesystem>

namespace orlivane {

/// Bakes the sheets of one folder into pages and an index in `output`, all named after the folder. It fails
/// if a sprite's name is used twice, there or in any folder beside it.
void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& output);

} // namespace orlivane
