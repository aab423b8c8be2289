#pragma once

#include "core/tables/MapData.h"
#include "engine/base/Math.h"

#include <optional>

namespace orlivane {

class Label;
class Object;

/// The goals in the HUD. It keeps counts of its own, which fall as the flying icons land. A slot without a
/// goal, or no slot at all, is ignored.
class GoalList {
public:
    explicit GoalList(Object& grid) : mGObj_GoalGrid(grid) {}

    /// Builds the list anew from what is left on the board.
    void SettingMissionText();
    /// Leaves a ticked goal alone.
    void UpdateMissionText(int slot, int adjust);
    void SettingMissionClear(int slot) const;
    /// In world space; zero for a slot without a goal.
    Vec2 GetGoalPositionByMissionIndex(int slot) const;

private:
    struct SmallGoal {
        Object* MissionIcon;
        Object* CheckIcon;
        Label* MissionCount;
        int iMissionCount;
    };

    bool Has(int slot) const { return slot >= 0 && slot < std::ssize(m_List_Goal) && m_List_Goal[slot]; }

    Object& mGObj_GoalGrid;
    /// By slot.
    std::array<std::optional<SmallGoal>, MapData::kGoalSlots> m_List_Goal;
};

} // namespace orlivane
