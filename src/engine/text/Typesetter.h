#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

#include <functional>
#include <optional>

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

/// One layer of one glyph: its shadow, its outline or its letter. The same key always gives the same pixels,
/// so a text that is put together from glyphs paints only those that no text before it had.
struct GlyphPiece {
    std::string key;
    /// Where the piece's upper left pixel goes, in pixels from the upper left of the text's box.
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    /// Painted only if the caller asked for them; its outermost pixels are clear.
    Image image;
};

/// A text set glyph by glyph, with its pieces in the order in which they are laid on: every shadow, then
/// every outline, then every letter.
struct GlyphText {
    std::vector<GlyphPiece> pieces;
    Vec2 box{0};
};

/// How a text of figures is shaped: from what the figures shaped alone and in pairs were found to do, or by
/// laying the whole text out. They agree; the second is there to check the first.
enum class Shaping { Remembered, Afresh };

/// A text between two of these is never broken across lines, as a name of two words that the language's own
/// rules would break. They are not drawn.
inline constexpr std::string_view kKeepWhole = "\u2060";

/// Digits, with the signs that go with them.
bool IsFigures(std::string_view text);

TextFacts MeasureText(const TextBlock& block);
PaintedText PaintText(const TextBlock& block);
/// A text on one line, set as PaintText would set it, with the pixels of only those pieces whose keys
/// `needsPixels` asks for. Nothing for a text that takes more than one line.
std::optional<GlyphText> SetGlyphs(const TextBlock& block,
                                   const std::function<bool(const std::string& key)>& needsPixels,
                                   Shaping shaping = Shaping::Remembered);

} // namespace orlivane
