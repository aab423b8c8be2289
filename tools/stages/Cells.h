#pragma once

#include "board/model/GridIndex.h"
#include "stages/CellCodes.h"

#include <array>
#include <bitset>
#include <numeric>

/// The cells of a map, by index.
namespace orlivane {

inline constexpr auto kCells = [] {
    std::array<int, Constant::CELL_COUNT> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}();

inline constexpr std::array kHeadings{kDown, kLeft, kRight, kUp};

constexpr int ColumnOf(int cell) {
    return cell % Constant::CELL_X;
}

constexpr int RowOf(int cell) {
    return cell / Constant::CELL_X;
}

/// kOffBoard for a step off the grid, and for any step from there.
constexpr int Beside(int cell, Heading step) {
    return GetIdx(ColumnOf(cell) + step.dx, RowOf(cell) + step.dy);
}

using CellSet = std::bitset<Constant::CELL_COUNT>;

/// No set has an index that is off the grid.
inline bool Has(const CellSet& cells, int cell) {
    return cell >= 0 && cell < Constant::CELL_COUNT && cells[cell];
}

CellSet CellsWhere(auto test) {
    CellSet cells;
    for (const int cell : kCells)
        cells[cell] = test(cell);
    return cells;
}

} // namespace orlivane
