#pragma once

#include "engine/base/Math.h"

#include <array>

namespace orlivane {

enum class Direction { None, Left, Right, Up, Down };

inline constexpr std::array kSides{Direction::Left, Direction::Right, Direction::Up, Direction::Down};

/// A way across the grid, whose rows count downwards.
struct GridStep {
    int dx = 0, dy = 0;
};

constexpr GridStep StepOf(Direction direction) {
    constexpr GridStep kSteps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return kSteps[static_cast<int>(direction)];
}

/// The unit vector on the screen, where y is up.
inline Vec2 OnScreen(Direction direction) {
    const GridStep step = StepOf(direction);
    return {step.dx, -step.dy};
}

} // namespace orlivane
