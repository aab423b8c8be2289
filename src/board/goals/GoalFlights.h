#pragma once

#include "board/Concern.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/MissionType.h"
#include "core/kinds/TileType.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace orlivane {

/// The icons that fly from a collected thing to its entry in the goal list.
class GoalFlights : public Concern {
public:
    using Concern::Concern;

    /// Starts a flight from a world position, if the stage has a goal for the thing.
    void CheckMissionBlockEffect(MissionType type, Vec2 position, BlockType blockType = BlockType::None,
                                 TileType paintType = TileType::None);
    /// The goal list is still behind the board.
    bool IsIconInFlight() const { return mFlights > 0; }

private:
    Routine Arrive(int slot);

    int mFlights = 0;
};

} // namespace orlivane
