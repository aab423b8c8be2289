/*
 * Builds the map table, one map from each row and the grid file named after it. ReadMap takes the
 * columns strictly in order, since each read moves the row on; the grid then fills the layers, and
 * the finished map is stored by name.
 */
#include "core/tables/MapTable.h"

#include "core/tables/CellGrid.h"
#include "core/tables/TableFiles.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

/// A map's name becomes the name of a file, so it must not be a path.
std::string ReadName(TextParse& row) {
    const std::string_view name = row.Field();
    if (name.find('/') != name.npos || name.find('\0') != name.npos)
        row.Fail(fmt::format("\"{}\" is not a map name", name));
    return std::string(name);
}

void ReadGoals(TextParse& row, MapData& map) {
    // The three kinds stand before the three pairs of value and count, and must be known first, as
    // they decide how a value is read.
    for (MissionType& kind : map.m_ListMissionType)
        kind = static_cast<MissionType>(row.Int(0, static_cast<int>(MissionType::ComboLight), "a goal kind"));
    for (int slot = 0; slot < MapData::kGoalSlots; ++slot) {
        const MissionType kind = map.m_ListMissionType[slot];
        if (kind == MissionType::Block || kind == MissionType::DisColor)
            map.miM_Value[slot] = ToBlockType(row, row.Field());
        else
            row.Int(); // the other kinds have no use for a value
        map.miM_Count[slot] = row.Int();
    }
}

MapData ReadMap(TextParse& row) {
    MapData map;
    map.mName = ReadName(row);
    map.miMoveCount = row.Int();
    ReadGoals(row, map);
    map.miS_Count = row.Int();
    for (bool& possible : map.miPossibleBlock)
        possible = row.Int() != 0;
    map.miSkillDisableCheck = row.Int();
    return map;
}

} // namespace

void MapTable::SetData(TextParse rows, const TableFiles& files) {
    while (rows.NextRow()) {
        MapData map = ReadMap(rows);
        // Map "12" reads "12_Kor". The grid must be filled in before Add copies the map, and it is
        // read even for a repeated name, whose row is then ignored.
        GetMapCellData(files.LoadFile(map.mName + "_Kor"), map);
        Add(map);
    }
}

const MapData* MapTable::Get(std::string_view name) const {
    const auto found = mMapDataDic.find(name);
    return found == mMapDataDic.end() ? nullptr : &found->second;
}

} // namespace orlivane
