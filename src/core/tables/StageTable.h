#pragma once

#include "core/tables/StageData.h"

#include <map>

namespace orlivane {

class MapTable;
class TextParse;

class StageTable {
public:
    /// Reads every row, and makes sure that the maps it plays are in `maps`.
    void SetData(TextParse rows, const MapTable& maps);
    /// The first row of a number wins.
    void Add(StageData stage);

    /// Null if there is no such stage.
    const StageData* Get(int iIndex) const;
    const std::map<int, StageData>& GetDic() const { return mStageDataDic; }
    int Count() const { return static_cast<int>(mStageDataDic.size()); }

private:
    std::map<int, StageData> mStageDataDic;
};

} // namespace orlivane
