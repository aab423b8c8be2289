#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orlivane {

/// Whether it starts like "https:" or "market:", as a whole address does and a path doesn't.
bool HasScheme(std::string_view link);

/// Whether it is an http or https address, free of control characters.
bool IsWebLink(std::string_view link);

/// The "file:" address of a path.
std::string FileLink(const std::filesystem::path& file);

/// Writes every byte as %XX but for ASCII letters, digits and those in `spared`.
std::string PercentEncode(std::string_view text, std::string_view spared);

} // namespace orlivane
