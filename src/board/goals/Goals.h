#pragma once

#include "board/Concern.h"
#include "core/tables/MapData.h"

#include <string_view>

namespace orlivane {

class BlockData;

enum class Ret_Mission {
    None, ///< open, with moves left
    Clear,
    Fail, ///< open, with no move left
};

/// The stage's goals: the slots of its first map, which hold for every map. The tallies carry over from map
/// to map.
class Goals : public Concern {
public:
    using Concern::Concern;

    static constexpr int kNoSlot = -1;

    static constexpr int GetMissionTypeCnt() { return MapData::kGoalSlots; }
    /// None for an empty slot.
    MissionType GetMissionType(int slot) const;
    /// The last slot of that kind, or kNoSlot.
    int GetMissionIndexByMissionType(MissionType type) const;
    bool HasGoal(MissionType type) const { return GetMissionIndexByMissionType(type) != kNoSlot; }
    /// The slot's count, summed over the maps.
    int GetMissionCount(int slot) const;
    int GetMissionBlockCount(int slot) const { return miMissionBlockCount[slot]; }

    /// What the goal list shows for a slot: its sprite, and how much is left to do.
    std::string_view GetGoalIconName(int slot) const;
    int GetGoalRemainder(int slot) const;

    bool IsGoalMet(int slot) const;
    /// Every goal in use is met.
    bool AreGoalsMet() const;
    /// Also asks the refill for the artifact that an open goal lacks.
    Ret_Mission CheckMission(int slot);
    /// Ticks the goals that are met, and notes when all are.
    void CheckMissionCount();
    /// Counts a block that is hit towards the Block and DisColor goals, once in its life.
    void TallyBlock(BlockData& block);
    /// A coloured obstacle of that kind has just broken.
    void CountObstacleGone(BlockType obstacle);

    int miMissionFindTreasureCount = 0;
    int miMissionFindTreasureCount_2 = 0;
    int miMissionBagCount = 0;
    int miMissionbubleShooterCount = 0;
    /// Every goal is met on the map in play: refills take all six colours, no more icons fly, and the screen
    /// refuses its buttons.
    bool mbAllBlockCreateCheck = false;

private:
    bool AreBlockTalliesFull() const;
    bool AreColorObstaclesGone() const;
    void PlusMissionBlockCount(int slot);

    std::array<int, MapData::kGoalSlots> miMissionBlockCount{};
};

} // namespace orlivane
