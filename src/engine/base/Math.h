#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace orlivane {

using Vec2 = glm::vec2;

/// Straight (not premultiplied) colour, each channel 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, edges included.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool HasArea() const { return min.x < max.x && min.y < max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// The overlap of two rectangles; one that contains nothing if they are apart.
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

constexpr float Radians(float degrees) {
    return degrees * 0.017453292f;
}

/// `t` is not clamped, so that an easing may overshoot. Exact at both ends.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Goes at most `distance` towards `to`, and lands on it exactly.
Vec2 MoveTowards(Vec2 from, Vec2 to, float distance);

} // namespace orlivane
