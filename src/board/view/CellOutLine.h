#pragma once

#include "board/model/Direction.h"

#include <functional>

namespace orlivane {

class Object;

/// The twelve pieces of the board's border that a cell can show: a line on each side, and a big (outer) and a
/// small (inner) edge at each corner.
class CellOutLine {
public:
    CellOutLine() = default;
    /// Takes the pieces under a cell's "OutLine", and hides them.
    explicit CellOutLine(Object& outLine);

    void InActiveAllOutLine();
    /// Shows the border of a cell whose eight neighbours belong to the board or not as `isInside` says.
    void Show(const std::function<bool(GridStep)>& isInside);

private:
    std::array<Object*, 4> mLine{};
    std::array<Object*, 4> mBigEdge{};
    std::array<Object*, 4> mSmallEdge{};
};

} // namespace orlivane
