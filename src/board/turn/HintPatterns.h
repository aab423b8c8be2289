#pragma once

#include "board/model/Direction.h"

#include <span>
#include <vector>

namespace orlivane {

/// A move that makes a match, seen from the block that moves.
struct HintPattern {
    GridStep destination;
    /// Where the other blocks of its colour must be.
    std::vector<GridStep> others;
};

struct HintTier {
    std::span<const HintPattern> patterns;
    /// It passes over a move that would use up a colour bomb.
    bool sparesColorBomb = true;
};

/// The best first: five in a row, an L or a T, four, three.
std::span<const HintTier> HintTiers();

} // namespace orlivane
