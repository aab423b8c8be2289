#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <utility>

namespace orlivane {

class Canvas;

/// Base of everything that is drawn, which it is only while live. Its alpha also fades the objects below it,
/// so a plain Widget, which draws nothing, serves to fade a group.
class Widget : public Component {
public:
    /// The size that was set; along an axis where that is 0, the natural size.
    Vec2 Size() const;
    void SetSize(Vec2 size) { mSize = size; }
    /// The point of the widget that sits on its object: 0 to 1 from the lower left corner.
    Vec2 Pivot() const { return mPivot; }
    /// In the space of the widget's object.
    Rect Bounds() const { return Placed(Size()); }

    Color GetColor() const { return mColor; }
    void SetColor(Color color) {
        const float alpha = std::exchange(color.a, mColor.a);
        mColor = color;
        SetAlpha(alpha);
    }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) {
        const bool faded = mColor.a != 1;
        mColor.a = alpha;
        if (faded != (alpha != 1))
            FadingChanged();
    }
    /// Among the widgets of one panel depth, the higher lies on top.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    /// The canvas is already in the object's space and tinted with the widget's colour. A run must go the
    /// same way whether or not this is ever called.
    virtual void Draw(Canvas& /*canvas*/) const {}
    /// Whether Draw may run on another thread while other widgets draw: it changes nothing but the widget's
    /// own, and draws no text.
    virtual bool DrawsOnAnyThread() const { return false; }

    const Widget* AsWidget() const final { return this; }

protected:
    /// Reads `size`, and all that LoadAppearance reads.
    void Load(const Data& settings) override;
    /// Reads `pivot`, `color`, `alpha` and `depth`.
    void LoadAppearance(const Data& settings);

    virtual Vec2 NaturalSize() const { return Vec2{0}; }
    /// The alpha has come to fade what lies below, or has stopped doing so.
    virtual void FadingChanged() {}
    Vec2 GivenSize() const { return mSize; }
    /// A rectangle of that size, with its pivot on the origin.
    Rect Placed(Vec2 size) const { return {-mPivot * size, (1.f - mPivot) * size}; }

private:
    Vec2 mSize{0};
    Vec2 mPivot{0.5f};
    Color mColor;
    int mDepth = 0;
};

} // namespace orlivane
