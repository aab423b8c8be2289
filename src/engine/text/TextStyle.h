#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace orlivane {

enum class Font { Display, Body, Figures };

/// How a text is set. Lengths are in UI units; outline and shadow shrink with the text.
struct TextStyle {
    Font font = Font::Body;
    float size = 28;
    /// The text shrinks as far as this to fit its box; 0 stands for half its size.
    float minSize = 0;
    /// Where the text sits in its box: 0 to 1 from the left, and from the bottom.
    Vec2 align{0.5f};
    bool wrap = true;
    /// A line that may not wrap and still doesn't fit at the least size is cut short with an ellipsis where
    /// its box ends, as a name from outside the game may need; any other text that doesn't fit is a fault.
    bool ellipsis = false;
    float lineSpacing = 1;
    /// The fill of each line, from top to bottom.
    Color top, bottom;
    float outline = 0;
    Color outlineColor{0.106f, 0.039f, 0.22f};
    Vec2 shadow{0};
    Color shadowColor{0.05f, 0.02f, 0.12f, 0.7f};

    bool operator==(const TextStyle&) const = default;
};

/// All that decides how a text looks.
struct TextBlock {
    std::string text;
    TextStyle style;
    /// 0 leaves that axis unbounded.
    Vec2 box{0};
    /// A tag such as "ja" or "zh-TW". It picks the shapes of the characters that several languages share.
    std::string language;

    bool operator==(const TextBlock&) const = default;
};

/// What came of laying a text out.
struct TextFacts {
    Vec2 size{0};
    /// After any shrinking.
    float fontSize = 0;
    /// Where each line begins, in bytes into the text.
    std::vector<int> lineStarts;
    int missingGlyphs = 0;
    /// It does not fit its box even at the least size.
    bool overflows = false;
};

} // namespace orlivane
