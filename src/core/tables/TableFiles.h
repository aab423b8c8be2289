#pragma once

#include "core/tables/TextParse.h"

#include <filesystem>
#include <vector>

namespace orlivane {

/// The enciphered tables on disk, each in a file named as the table.
class TableFiles {
public:
    /// A table comes from the first folder that has it.
    explicit TableFiles(std::vector<std::filesystem::path> folders);

    /// A FatalError if the table is missing or does not decipher.
    TextParse LoadFile(const std::string& name) const;

private:
    std::vector<std::filesystem::path> mFolders;
    std::string mDESKey;
};

} // namespace orlivane
