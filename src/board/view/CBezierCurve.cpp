/*
 * Puts a pooled object at the curve's start and tweens it along.
 */
#include "board/view/CBezierCurve.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace orlivane {

void CBezierCurve::Place(Object& object) const {
    if (object.IsActive()) {
        tween::Cancel(object);
        object.SetActive(false);
    }
    object.SetWorldPosition(P1);
    object.SetActive(true);
}

Tween& CBezierCurve::Carry(Object& object, float seconds) const {
    // The curve is copied because the tween outlives this call; the object is held by reference.
    return tween::Value(object, 0, 1, seconds,
                        [&object, curve = *this](float t) { object.SetWorldPosition(curve.BezierCurve(t)); });
}

} // namespace orlivane
