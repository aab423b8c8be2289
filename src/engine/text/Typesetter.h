#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

namespace orlivane {

/// A text as pixels.
struct PaintedText {
    /// Its outermost pixels are clear.
    Image image;
    /// What the image covers, from the lower left corner of the box.
    Rect area;
    /// The block's box, or along an unbounded axis the extent of the text.
    Vec2 box{0};
};

/// No painted text is wider or higher, in pixels; the rest is cut off.
inline constexpr int kMaxTextSide = 1536;

TextFacts MeasureText(const TextBlock& block);
PaintedText PaintText(const TextBlock& block);

} // namespace orlivane
