#pragma once

#include "engine/base/Math.h"

namespace orlivane {

class Object;
class Tween;

/// The path of a pooled thing that is thrown: a quadratic curve in world space.
struct CBezierCurve {
    /// The start, the control point and the end.
    Vec2 P1, P2, P3;

    Vec2 BezierCurve(float t) const { return Lerp(Lerp(P1, P2, t), Lerp(P2, P3, t), t); }

    /// Shows the object afresh at the start, also if it was still on another flight.
    void Place(Object& object) const;
    Tween& Carry(Object& object, float seconds) const;
};

} // namespace orlivane
