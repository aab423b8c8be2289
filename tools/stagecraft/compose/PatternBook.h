#pragma once

#include "stagecraft/compose/Pattern.h"

#include <filesystem>
#include <map>
#include <vector>

namespace orlivane {

/// The `.patterns` files of a folder. An unindented line names a group; under it, patterns stand side by side
/// in bands of a line of names and nine rows.
class PatternBook {
public:
    explicit PatternBook(const std::filesystem::path& folder);

    /// Empty if there is no such group.
    const std::vector<Pattern>& Group(std::string_view name) const;

private:
    void Read(const std::filesystem::path& file);

    std::map<std::string, std::vector<Pattern>, std::less<>> mGroups;
};

} // namespace orlivane
