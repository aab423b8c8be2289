#pragma once

#include "core/tables/MapData.h"
#include "core/tables/StageData.h"
#include "stages/Cells.h"

#include <vector>

namespace orlivane {

/// A stage as the tables will hold it. Its moves, score target and goal counts are all on its first map.
struct Stage {
    StageData row;
    std::vector<MapData> maps;

    /// The file and line where it starts, as a message gives them; likewise for each goal, and for each map
    /// the line of each row of its 9 x 9 grid.
    std::string origin;
    std::vector<std::string> goalOrigins;
    std::vector<std::array<std::string, Constant::CELL_Y>> rowOrigins;
    /// For each map, the cells that its file says may stay empty on purpose. The tables have no place for
    /// them.
    std::vector<CellSet> held;
};

} // namespace orlivane
