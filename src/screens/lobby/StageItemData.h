#pragma once

#include <array>

namespace orlivane {

/// What a cell of the stage list shows.
struct StageItemData {
    int miNo = 0;
    bool mbLock = true;
    int miStarNum = 0;
};

/// What a row of the stage list shows: its stages, or the day's banner in their place.
struct StageItemDataBannerVer {
    static constexpr int kStages = 4;

    std::array<StageItemData, kStages> stageItemDatas;
    bool isbanner = false;
};

} // namespace orlivane
