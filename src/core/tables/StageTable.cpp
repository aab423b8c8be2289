#include "core/tables/StageTable.h"

#include "core/tables/MapTable.h"
#include "core/tables/TextParse.h"

#include <fmt/core.h>

#include <algorithm>

namespace orlivane {

namespace {

StageData ReadStage(TextParse& row) {
    StageData stage;
    stage.miIndex = row.Int();
    row.Int(); // two columns, X and Y, that the game has no use for
    row.Int();
    stage.miMapCount = row.Int(1, StageData::kMaxMaps, "a number of maps");
    for (std::string& name : stage.mMapName)
        name = row.Field();
    for (int map = 0; map < StageData::kPanels; ++map)
        stage.miWayPoint[map] =
            map < stage.miMapCount ? row.Int(1, StageData::kPanels, "a panel") : row.Int();
    return stage;
}

void CheckMaps(const StageData& stage, const MapTable& maps, const TextParse& row) {
    for (int map = 0; map < stage.miMapCount; ++map)
        if (!maps.Get(stage.mMapName[map]))
            row.Fail(fmt::format("there is no map \"{}\"", stage.mMapName[map]));
    // The first map's colours serve every refill of the stage.
    if (std::ranges::count(maps.Get(stage.mMapName[0])->miPossibleBlock, true) == 0)
        row.Fail(fmt::format("the map \"{}\" allows no colour", stage.mMapName[0]));
}

} // namespace

void StageTable::SetData(TextParse rows, const MapTable& maps) {
    while (rows.NextRow()) {
        StageData stage = ReadStage(rows);
        if (!Get(stage.miIndex))
            CheckMaps(stage, maps, rows);
        Add(std::move(stage));
    }
}

// The row is moved into the table; clang-tidy 14 takes the move for a read.
void StageTable::Add(StageData stage) { // NOLINT(performance-unnecessary-value-param)
    const int number = stage.miIndex;
    mStageDataDic.try_emplace(number, std::move(stage));
}

const StageData* StageTable::Get(int iIndex) const {
    const auto found = mStageDataDic.find(iIndex);
    return found == mStageDataDic.end() ? nullptr : &found->second;
}

} // namespace orlivane
