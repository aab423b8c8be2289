#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Unlike the assets, these files may be anything or nothing, and the game must go on regardless. A folder
// may be shared with other machines and people, so a name in it may hold a link, a pipe or a device that
// somebody else put there: none is followed, and none is waited on.

namespace orlivane {

/// Nothing unless it is a readable, ordinary file of at most 1 MB, and not a link.
std::optional<std::string> ReadPlayerFile(const std::filesystem::path& file);

/// Atomic: whatever happens, the file holds its old bytes or all of the new. The bytes go into a fresh file
/// beside it, made for this write alone, which then takes its name. A failure is reported on standard error.
bool ReplacePlayerFile(const std::filesystem::path& file, std::string_view bytes);

/// Adds to the end of an ordinary file, making it if need be; false if the name holds anything else.
bool AppendToPlayerFile(const std::filesystem::path& file, std::string_view bytes);

/// Neither missing nor an ordinary file, as far as can be told: a link, a pipe, a device or a folder.
bool IsStrange(const std::filesystem::file_status& status);

/// The first "<file>.unreadable-N" that holds nothing, not even a link.
std::string AsideName(const std::filesystem::path& file);

/// Moves whatever stands in a file's place and is not a file, a link included, to AsideName, and says so on
/// standard error. False if such a thing is still there.
bool SetAsideWhatIsNoFile(const std::filesystem::path& file);

/// The files of a folder that have an extension such as ".json", by name.
std::vector<std::filesystem::path> ListPlayerFiles(const std::filesystem::path& folder,
                                                   std::string_view extension);

} // namespace orlivane
