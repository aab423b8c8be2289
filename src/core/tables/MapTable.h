#pragma once

#include "core/tables/MapData.h"

#include <map>
#include <string_view>

namespace orlivane {

class TableFiles;
class TextParse;

class MapTable {
public:
    /// Reads every row, and for each its cell grid from `files`.
    void SetData(TextParse rows, const TableFiles& files);
    /// The first row of a name wins.
    void Add(const MapData& map) { mMapDataDic.try_emplace(map.mName, map); }

    /// Null if there is no such map.
    const MapData* Get(std::string_view name) const;

private:
    std::map<std::string, MapData, std::less<>> mMapDataDic;
};

} // namespace orlivane
