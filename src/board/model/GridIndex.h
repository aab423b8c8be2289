#pragma once

#include "core/Constant.h"

namespace orlivane {

/// The index of any position off the grid. No lookup finds a cell for it.
inline constexpr int kOffBoard = 9999;

/// Columns count from the left and rows from the top.
constexpr bool IsValidCellIndex(int x, int y) {
    return x >= 0 && x < Constant::CELL_X && y >= 0 && y < Constant::CELL_Y;
}

constexpr int GetIdx(int x, int y) {
    return IsValidCellIndex(x, y) ? x + Constant::CELL_X * y : kOffBoard;
}

} // namespace orlivane
