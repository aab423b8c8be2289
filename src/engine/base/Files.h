#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orlivane {

/// The whole of a file. A FatalError if it can't be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file, making its folder if need be. A FatalError if it can't be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace orlivane
