#pragma once

#include "core/Constant.h"
#include "core/kinds/TileType.h"

namespace orlivane {

constexpr bool IsConveyor(TileType t) {
    return t >= TileType::Conveyor_Up && t <= TileType::Conveyor_DownLeft;
}

/// The cell that a conveyor in `cell` carries its load to, on the side that the last word of its name gives.
/// -1 if that is off the grid, or the tile is no conveyor.
constexpr int ConveyorExit(TileType tile, int cell) {
    using enum TileType;
    using Constant::CELL_X;
    const int x = cell % CELL_X;
    const int y = cell / CELL_X;
    switch (tile) {
    case Conveyor_Up:
    case Conveyor_RightUp:
    case Conveyor_LeftUp: return y > 0 ? cell - CELL_X : -1;
    case Conveyor_Down:
    case Conveyor_RightDown:
    case Conveyor_LeftDown: return y + 1 < Constant::CELL_Y ? cell + CELL_X : -1;
    case Conveyor_Left:
    case Conveyor_UpLeft:
    case Conveyor_DownLeft: return x > 0 ? cell - 1 : -1;
    case Conveyor_Right:
    case Conveyor_UpRight:
    case Conveyor_DownRight: return x + 1 < CELL_X ? cell + 1 : -1;
    default: return -1;
    }
}

} // namespace orlivane
