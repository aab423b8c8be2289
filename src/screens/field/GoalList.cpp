/*
 * Keeps one entry per goal slot, with pointers into the objects that ListGoals creates and a count
 * of its own. The count starts from the board's remainder and then moves by what UpdateMissionText
 * is given, until SettingMissionClear ticks the goal.
 */
#include "screens/field/GoalList.h"

#include "board/Board.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "screens/field/GoalIcons.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr float goaliconsize = 1.15f;

/// The pictures that do not fill their square are shown larger.
float IconScaleOf(MissionType type) {
    using enum MissionType;
    constexpr MissionType kEnlarged[] = {Compass, Artifact, Artifact_B, DisBlock, DisColor, Marble,
                                         Letter,  Bag,      Torch,      Cave,     GoldBar,  Painting};
    return std::ranges::count(kEnlarged, type) > 0 ? goaliconsize : 1;
}

} // namespace

void GoalList::SettingMissionText() {
    // Dropped first, because ListGoals destroys the objects that the old pointers lead to.
    m_List_Goal = {};
    ListGoals(mGObj_GoalGrid, "Prefabs/UI/SmallGoal", [this](Object& entry, int slot) {
        const Board& board = Board::Instance();
        m_List_Goal[slot] = {&entry.Child("GoalIcon"), &entry.Child("CheckIcon"), &entry.Get<Label>("Label"),
                             board.GetGoalRemainder(slot)};
        m_List_Goal[slot]->MissionIcon->SetLocalScale(IconScaleOf(board.GetMissionType(slot)));
        // An adjustment of 0 just writes the number: a remainder of 12 shows as 12.
        UpdateMissionText(slot, 0);
    });
}

void GoalList::UpdateMissionText(int slot, int adjust) {
    // Once the tick is on, a late change must not write a number over the emptied label.
    if (!Has(slot) || m_List_Goal[slot]->CheckIcon->IsActive())
        return;
    SmallGoal& goal = *m_List_Goal[slot];
    // The adjustment is signed: -1 turns 12 into 11.
    goal.iMissionCount += adjust;
    goal.MissionCount->SetNumber(goal.iMissionCount);
}

void GoalList::SettingMissionClear(int slot) const {
    if (!Has(slot))
        return;
    m_List_Goal[slot]->CheckIcon->SetActive(true);
    m_List_Goal[slot]->MissionCount->SetText("");
}

Vec2 GoalList::GetGoalPositionByMissionIndex(int slot) const {
    return Has(slot) ? m_List_Goal[slot]->MissionIcon->WorldPosition() : Vec2{0};
}

} // namespace orlivane
