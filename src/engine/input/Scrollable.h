#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orlivane {

/// A list that takes over the drags and the wheel of the colliders on and under its object.
class Scrollable : public Component {
public:
    /// A touch has landed. True if it stopped a fast glide, and so is not meant for the button it is on.
    virtual bool Grab() = 0;
    /// In screen pixels.
    virtual void Drag(Vec2 delta) = 0;
    virtual void Release() = 0;
    virtual void Wheel(float notches) = 0;
};

} // namespace orlivane
