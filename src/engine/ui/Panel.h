#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace orlivane {

/// A layer: everything under it is drawn and touched at its depth, faded by its alpha and cut to its clip
/// rectangle. A panel inside another has a depth of its own, but shares the outer one's alpha and clipping.
class Panel final : public Component {
public:
    /// The nearest enabled panel on the object or above it; null if there is none, which counts as depth 0.
    static Panel* Above(const Object& object);
    /// Whether a point of the world is cut away by any panel on the object or above it.
    static bool IsClippedAt(const Object& object, Vec2 inWorld);

    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }
    /// In the space of the panel's object.
    const std::optional<Rect>& Clip() const { return mClip; }
    void SetClip(const std::optional<Rect>& clip) { mClip = clip; }

    bool AffectsDrawing() const override { return true; }

private:
    void Load(const Data& settings) override;

    std::optional<Rect> mClip;
    float mAlpha = 1;
    int mDepth = 0;
};

} // namespace orlivane
