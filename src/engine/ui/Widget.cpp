/*
 * Works out a widget's size and reads the settings that widgets share. Load is split so that a
 * subclass with another source for its size, as Label has in `box`, can call LoadAppearance alone.
 */
#include "engine/ui/Widget.h"

#include "engine/data/Data.h"

namespace orlivane {

namespace {

Vec2 ReadPivot(const Data& pivot) {
    if (pivot.IsList())
        return pivot.As<Vec2>();
    return pivot.OneOf<Vec2>({{"topLeft", {0, 1}},
                              {"top", {0.5f, 1}},
                              {"topRight", {1, 1}},
                              {"left", {0, 0.5f}},
                              {"centre", {0.5f, 0.5f}},
                              {"right", {1, 0.5f}},
                              {"bottomLeft", {0, 0}},
                              {"bottom", {0.5f, 0}},
                              {"bottomRight", {1, 0}}});
}

} // namespace

Vec2 Widget::Size() const {
    // Returning early spares the call to NaturalSize, which is slow for a Label.
    if (mSize.x != 0 && mSize.y != 0)
        return mSize;
    const Vec2 natural = NaturalSize();
    return {mSize.x != 0 ? mSize.x : natural.x, mSize.y != 0 ? mSize.y : natural.y};
}

void Widget::Load(const Data& settings) {
    settings.Read("size", mSize);
    LoadAppearance(settings);
}

void Widget::LoadAppearance(const Data& settings) {
    if (const Data* pivot = settings.Find("pivot"))
        mPivot = ReadPivot(*pivot);
    settings.Read("color", mColor);
    // Read after `color`, so that it replaces that colour's alpha. FadingChanged isn't called
    // here; Sprite::Load refreshes the drawing itself.
    settings.Read("alpha", mColor.a);
    settings.Read("depth", mDepth);
}

} // namespace orlivane
