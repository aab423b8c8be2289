#pragma once

#include "engine/input/Scrollable.h"

#include <functional>
#include <string>
#include <vector>

namespace orlivane {

/// A long upright list, of which only the rows in view exist: they are made from a template and reused. Its
/// view is centred on its object, which it gives a Collider; a Panel on that object does the clipping. It
/// moves on real time. With `fade`, a row fades out whole over that distance as it nears the top of the view,
/// so that what covers the top (a frame with an opening) never shows a row in part. The row's first
/// Widget, or one given to it, does the fading.
class ScrollGrid final : public Scrollable {
public:
    /// Makes `row`, which may have shown any other, show the row of that index.
    std::function<void(Object& row, int index)> onFillRow;

    int RowCount() const { return mRowCount; }
    /// Fills the rows in view at once.
    void SetRowCount(int count);
    /// No rows, and back at the top.
    void Clear() { SetRowCount(0); }
    /// The object that shows a row now; null while that row is out of view.
    Object* RowAt(int index) const;
    float RowHeight() const { return mRowHeight; }

    /// How far down the list the view is: 0 at the top.
    float Offset() const { return mOffset; }
    /// Jumps, but no further than either end.
    void ScrollBy(float distance);

    bool Grab() override;
    void Drag(Vec2 delta) override;
    void Release() override;
    void Wheel(float notches) override;

protected:
    void Load(const Data& settings) override;
    void OnCreate() override;
    void Step() override;

private:
    struct Slot {
        Object* row;
        int index = -1; // -1 while it shows none
    };

    /// Fills the rows in view again.
    void Redraw();
    float Clamped(float offset) const;
    void Glide();
    void Arrange();
    void Show(Slot& slot, int index);

    std::string mRowTemplate;
    Vec2 mSize{0};
    float mRowHeight = 0;
    float mPadding = 0;
    float mFade = 0;
    std::vector<Slot> mSlots;
    int mRowCount = 0;
    float mOffset = 0;
    float mSpeed = 0;   // units a step
    float mDragged = 0; // in this step
    bool mHeld = false;
};

} // namespace orlivane
