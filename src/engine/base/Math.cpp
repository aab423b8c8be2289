/*
 * Builds and inverts 2D affine maps, bounds their images and steps a point along a line.
 */
#include "engine/base/Math.h"

#include <glm/common.hpp>

#include <cmath>

namespace orlivane {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(Radians(degrees));
    const float cos = std::cos(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0)
        return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, Vec2{0}};
    // Needs the inverted axes first: a scale of 2 with origin (4, 0) gives axes of 0.5 and origin
    // (-2, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute axes add up each side's reach whatever its sign, so turned or mirrored maps keep
    // min below max.
    return Rect::Around(*this * rect.Centre(), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float left = glm::distance(from, to);
    // With a distance of zero or more, a point already there returns here, so the division never
    // meets zero.
    return left <= distance ? to : from + (to - from) / left * distance;
}

} // namespace orlivane
