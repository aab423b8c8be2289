#include "board/goals/GoalFlights.h"

#include "board/Board.h"
#include "board/view/GoalFlyer.h"
#include "board/view/SpriteNames.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

constexpr int kArrivalPoints = 20;

GoalFlyer::Icon IconOf(MissionType type, BlockType blockType, TileType paintType) {
    switch (type) {
    case MissionType::Painting: return {.painting = paintType};
    case MissionType::ComboLight: return {"combo_eye", {100, 100}};
    case MissionType::Crayon: return {GetCrayonSpriteName(blockType), {55, 61}};
    default: return {GetMissionIconByMissionType(type)};
    }
}

} // namespace

void GoalFlights::CheckMissionBlockEffect(MissionType type, Vec2 position, BlockType blockType,
                                          TileType paintType) {
    const int slot = mBoard->GetMissionIndexByMissionType(type);
    if (slot == Goals::kNoSlot || mBoard->mbAllBlockCreateCheck)
        return;
    // A bag never runs out, so its coins would score for ever.
    if (type == MissionType::Bag && mBoard->IsGoalMet(slot))
        return;

    const Vec2 goal = mBoard->Screen().GetGoalPositionByMissionIndex(slot);
    GoalFlyer::Take().AddMissionBlockEffect(IconOf(type, blockType, paintType),
                                            {position, Constant::MemQuestP1, goal});
    mBoard->Run(Arrive(slot));
}

/// Apart from the picture, so that a flight still counts when its icon is taken for another.
Routine GoalFlights::Arrive(int slot) {
    const int map = mBoard->miCurFieldMapsIndex;
    ++mFlights;
    co_await Seconds(GoalFlyer::kFlightSeconds);
    PlaySound(eSoundType::Stage_ProgressMission);
    mBoard->UpdateMission_Score(kArrivalPoints);

    co_await Seconds(GoalFlyer::kPulseSeconds);
    --mFlights;
    // The list that a new map brings has counted this icon already.
    if (map == mBoard->miCurFieldMapsIndex)
        mBoard->Screen().UpdateMissionText(slot, -1);
    mBoard->CheckMissionCount();
}

} // namespace orlivane
