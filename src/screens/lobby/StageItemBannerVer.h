#pragma once

#include "engine/scene/Component.h"
#include "screens/lobby/StageItemData.h"

namespace orlivane {

/// A row of the stage list: four medallions, or the banner of the daily configuration.
class StageItemBannerVer final : public Component {
public:
    void UpdateData(const StageItemDataBannerVer& CellData) const;

private:
    void DrawBanner() const;
    static void OpenUrl(Object& obj_);
};

} // namespace orlivane
