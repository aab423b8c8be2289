#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace orlivane {

class Tween;

/// A box that takes touches, and keeps them from whatever lies beneath it. A handler may replace itself or
/// destroy its object.
class Collider final : public Component {
public:
    /// The touch was lifted on the box, and was no drag of this collider or of a list around it.
    std::function<void(Object&)> onClick;
    std::function<void(Object&, bool pressed)> onPress;
    std::function<void(Object&)> onDragStart;
    /// The movement since the last call, in screen pixels with y up.
    std::function<void(Object&, Vec2 delta)> onDrag;
    /// Follows every onDragStart, even if the object has been hidden since.
    std::function<void(Object&)> onDragEnd;

    /// In the object's own space. Without a size of its own it is the box of the object's widget.
    Rect Box() const;
    void SetSize(Vec2 size) { mSize = size; }
    /// The middle of the box in screen space, where a tool would tap it.
    Vec2 ScreenCentre() const;

protected:
    void Load(const Data& settings) override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class Input;

    bool TakesDrags() const { return onDragStart || onDrag; }
    void Press(bool pressed);
    void Squash(bool pressed);

    std::optional<Vec2> mSize;
    Vec2 mOffset{0};
    float mSquash = 1;
    std::optional<Vec2> mRestScale; // while squashed or springing back
    Handle<Tween> mSquashing;
};

} // namespace orlivane
