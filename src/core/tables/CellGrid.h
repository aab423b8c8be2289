#pragma once

#include "core/tables/MapData.h"
#include "core/tables/TextParse.h"

namespace orlivane {

/// Fills a map's five layers from its cell grid. The fields go to the layers in turn, nine at a time, however
/// they are spread over rows; so the usual file has a row for each layer of each row of the board.
void GetMapCellData(TextParse grid, MapData& map);

BlockType ToBlockType(const TextParse& row, std::string_view field);

} // namespace orlivane
