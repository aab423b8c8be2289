#pragma once

#include <array>
#include <string>

namespace orlivane {

/// A row of the stage table.
struct StageData {
    static constexpr int kMaxMaps = 6;
    static constexpr int kPanels = 9;

    /// The stage's number, from 1.
    int miIndex = 0;
    int miMapCount = 1;
    /// In the order of play; those past `miMapCount` mean nothing.
    std::array<std::string, kMaxMaps> mMapName;
    /// For each map, the panel it lies on: 1 to 9, in three rows of three.
    std::array<int, kPanels> miWayPoint{1};
};

} // namespace orlivane
