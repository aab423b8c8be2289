#pragma once

#include "board/Concern.h"
#include "core/kinds/TileType.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace orlivane {

class BlockData;
class CellData;

/// The belts that carry blocks and front tiles one cell along after each move. Every belt is a closed loop.
class Conveyors : public Concern {
public:
    using Concern::Concern;

    /// Starts a step, on a board that is at rest.
    void ConvayerCheck();

    /// A step is running.
    bool bProgressConveyer = false;

private:
    /// What is on its way from one cell to the next. Either part may be missing.
    struct Load {
        CellData* from;
        CellData* to;
        BlockData* block;
        TileType front;
    };

    Routine Convey();
    std::vector<Load> FindLoads() const;
    static void ConvayerMoveProgress(const Load& load);
    void Unload(const Load& load);
};

} // namespace orlivane
