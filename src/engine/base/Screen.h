#pragma once

#include "engine/base/Math.h"

/// The one fixed camera. The window letterboxes, so the game always has the reference screen, and y is up in
/// every space:
/// - world: the origin is the middle of the screen, and the screen is 2 high;
/// - screen: reference pixels from the lower left corner;
/// - viewport: 0 to 1 from the lower left corner.
namespace orlivane::screen {

inline constexpr float kWidth = 720;
inline constexpr float kHeight = 1280;
inline constexpr Vec2 kSize{kWidth, kHeight};

/// The scale of a UI root, under which one unit is one reference pixel.
inline constexpr float kUiScale = 2 / kHeight;

inline Vec2 ToWorld(Vec2 onScreen) {
    return (onScreen - kSize / 2.f) * kUiScale;
}

inline Vec2 FromWorld(Vec2 inWorld) {
    return inWorld / kUiScale + kSize / 2.f;
}

inline Vec2 ViewportToWorld(Vec2 viewport) {
    return ToWorld(viewport * kSize);
}

} // namespace orlivane::screen
