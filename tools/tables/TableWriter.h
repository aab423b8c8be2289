#pragma once

#include "stages/Stage.h"

#include <filesystem>

namespace orlivane {

/// Writes enciphered tables into a folder, each in a file named as its resource.
class TableWriter {
public:
    TableWriter(std::filesystem::path folder, std::string key)
        : mFolder(std::move(folder)), mKey(std::move(key)) {}

    /// A message table from its readable source, whose name it takes.
    void WriteTexts(const std::filesystem::path& source) const;
    /// The stage table, the map table and a cell grid for each map.
    void WriteStages(const std::vector<Stage>& stages) const;

private:
    void Write(const std::string& name, const std::string& text) const;

    std::filesystem::path mFolder;
    std::string mKey;
};

} // namespace orlivane
