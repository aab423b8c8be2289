#pragma once

#include "stages/Cells.h"

#include <string>

namespace orlivane {

/// A named drawing of 9 x 9 signs: a shape, a motif or a conveyor. The pattern files give the signs.
struct Pattern {
    static constexpr char kPlain = '.', kHole = '-', kGap = '~';

    std::string name;
    /// By cell index.
    std::string signs = std::string(Constant::CELL_COUNT, kPlain);

    /// The cells that bear any of these signs.
    CellSet Where(std::string_view wanted) const;
    /// Of a shape: all but its holes.
    CellSet Cells() const { return ~Where(std::string{kHole, kGap}); }
    bool IsMirrored() const;

    /// Turned so that what was down is `fall`, arrows and all.
    Pattern Turned(Heading fall) const;
    /// A motif that touches the last row, raised to sit on the last row of a shape.
    Pattern SeatedOn(const Pattern& shape) const;
    /// A shape whose gems fall across the holes between the cells of a column.
    Pattern Bridged() const;
};

/// In the order of kHeadings.
inline constexpr std::string_view kArrows = "v<>^";

char ArrowOf(Heading heading);

} // namespace orlivane
