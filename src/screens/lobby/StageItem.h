#pragma once

#include "engine/scene/Component.h"
#include "screens/lobby/StageItemData.h"

namespace orlivane {

/// A medallion of the stage list. The list reuses it as it scrolls, so UpdateData draws all of it.
class StageItem final : public Component {
public:
    void UpdateData(const StageItemData& CellData);
    /// The number of the stage that it shows.
    int Stage() const { return mStageItemData.miNo; }

private:
    void OnCreate() override;

    void DrawMedallion() const;
    void DrawNumber() const;
    void DrawGoal() const;
    void DrawStars() const;
    void ClickItem() const;

    StageItemData mStageItemData;
};

} // namespace orlivane
