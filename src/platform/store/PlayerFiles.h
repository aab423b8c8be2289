#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Unlike the assets, these files may be anything or nothing, and the game must go on regardless.

namespace orlivane {

/// Nothing unless it is a readable, ordinary file of at most 1 MB.
std::optional<std::string> ReadPlayerFile(const std::filesystem::path& file);

/// Atomic: whatever happens, the file holds its old bytes or all of the new. A failure is reported on
/// standard error.
bool ReplacePlayerFile(const std::filesystem::path& file, std::string_view bytes);

/// The files of a folder that have an extension such as ".json", by name.
std::vector<std::filesystem::path> ListPlayerFiles(const std::filesystem::path& folder,
                                                   std::string_view extension);

} // namespace orlivane
