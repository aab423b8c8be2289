#include "engine/text/Typesetter.h"

#include "engine/base/Owned.h"
#include "engine/render/Picture.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <span>
#include <unordered_map>

#ifdef __SANITIZE_ADDRESS__
// Two system libraries keep memory for the life of the process in ways that the leak checker can't follow:
// fontconfig links its tables by offsets, and D-Bus, which the window's library opens, keeps its connection
// until exit. Every program draws text, so this file is linked wherever the checker runs.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

/// A clean run prints nothing, so that a program's standard error stays comparable between builds.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace orlivane {

namespace {

/// Every text is shaped at this one size and then scaled, since each new size would load the fonts again.
constexpr float kShapingSize = 64;

// In ems. The fonts' own line heights differ widely, and would make a box fit in one language and not the
// next.
constexpr float kLinePitch = 1.24f;
constexpr float kThaiLinePitch = 1.4f; // marks stack above and below its letters
constexpr float kBaseline = 0.85f;     // from the top of a line, so that capitals sit in its middle
constexpr float kCapitalHeight = 0.7f;
/// Chinese, Japanese and Korean characters fill their em, while Latin capitals and figures stand at about
/// seven tenths of it; so in running text, as in "ステージ 42", Latin is set this much larger to look one
/// size with them. The figures font is left alone: its numbers stand by themselves, in boxes made to fit
/// them, and should look alike in every language.
constexpr double kLatinAmongCjk = 1.25;

bool IsCjk(std::string_view language) {
    return language.starts_with("ja") || language.starts_with("ko") || language.starts_with("zh");
}

/// A glyph set on its own is painted at one of this many places within a pixel along each axis, the nearest
/// to where it belongs, so that one painting serves every text that has the glyph near there. Edges are
/// smoothed from a few rows a pixel, which a small shift up or down can move, so a line's height stays all
/// but exact; along the line a glyph moves by at most a thirty-second of a pixel.
constexpr Vec2 kGlyphPhases{16, 256};

enum class Layer { Shadow, Outline, Letter };

std::string_view CjkRegion(std::string_view language) {
    if (language.starts_with("ja"))
        return "JP";
    if (language.starts_with("ko"))
        return "KR";
    return language == "zh-TW" ? "TC" : "SC";
}

/// Chinese, Japanese and Korean are always sans: their serif faces look frail beside the display type.
Owned<PangoFontDescription, pango_font_description_free> Describe(Font font, std::string_view language) {
    const std::string families =
        fmt::format("{0}Noto {1},Noto {1} Thai,Noto Sans CJK {2}", font == Font::Display ? "Vollkorn," : "",
                    font == Font::Body ? "Sans" : "Serif", CjkRegion(language));
    Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(),
                                      font == Font::Display ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description.get(), kShapingSize * PANGO_SCALE);
    return description;
}

/// Every run of Latin letters, figures and their signs. A label of figures alone grows too, so that a number
/// in the display font beside a caption matches it, whether they are one label or two. "!" and "?" are left
/// at the size of the text: Korean ends its sentences with them, and set larger they would stand out above
/// its syllables.
void ScaleLatinAmongCjk(PangoAttrList* attributes, std::string_view text) {
    const auto isLatin = [](char c) { return c > ' ' && c < '\x7f' && c != '!' && c != '?'; };
    for (auto start = text.begin(); start != text.end();) {
        start = std::find_if(start, text.end(), isLatin);
        const auto end = std::find_if_not(start, text.end(), isLatin);
        if (start == end)
            break;
        PangoAttribute* scale = pango_attr_scale_new(kLatinAmongCjk);
        scale->start_index = static_cast<guint>(start - text.begin());
        scale->end_index = static_cast<guint>(end - text.begin());
        pango_attr_list_insert(attributes, scale);
        start = end;
    }
}

/// No line breaks inside these bytes.
void KeepWhole(PangoAttrList* attributes, std::size_t start, std::size_t end) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(start);
    whole->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, whole);
}

/// Korean is written in words of syllables with spaces between them, and a word broken between two of its
/// syllables reads as two words; pango would break it as it breaks Chinese, so each word is kept whole.
void KeepKoreanWordsWhole(PangoAttrList* attributes, std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\n'; };
    for (auto start = text.begin(); start != text.end();) {
        start = std::find_if_not(start, text.end(), isSpace);
        const auto end = std::find_if(start, text.end(), isSpace);
        if (start != end)
            KeepWhole(attributes, static_cast<std::size_t>(start - text.begin()),
                      static_cast<std::size_t>(end - text.begin()));
        start = end;
    }
}

/// Russian typesetting leaves no word of one letter, such as the conjunction "и" or the preposition "в", at
/// the end of a line, nor the negation "не" or a preposition of two letters: each belongs to the word after
/// it, and is kept on a line with that word.
bool LeadsTheNextWord(std::string_view word) {
    constexpr std::string_view kShortWords[] = {"не", "ни", "на", "по", "до", "от",
                                                "из", "за", "во", "со", "ко", "об"};
    const glong letters = g_utf8_strlen(word.data(), std::ssize(word));
    if (letters == 1)
        return g_unichar_isalpha(g_utf8_get_char(word.data()));
    const Owned<char, g_free> folded(g_utf8_casefold(word.data(), std::ssize(word)));
    return letters == 2 &&
           std::ranges::find(kShortWords, std::string_view(folded.get())) != std::end(kShortWords);
}

void KeepRussianShortWordsWithTheNext(PangoAttrList* attributes, std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\n'; };
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::find_if(text.begin() + start, text.end(), isSpace) - text.begin();
        if (end > start && end < text.size() && text[end] == ' ' &&
            LeadsTheNextWord(text.substr(start, end - start))) {
            const std::size_t next = text.find_first_of(" \n", end + 1);
            KeepWhole(attributes, start, next == std::string_view::npos ? text.size() : next);
        }
        start = end + 1;
    }
}

/// A text as pango is given it: without the marks around the spans that are kept whole, which are spans of
/// it instead.
struct Marked {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> wholeSpans;
    /// Where each mark was, in bytes into `text`.
    std::vector<int> marks;

    explicit Marked(std::string_view from) {
        std::size_t opened = std::string_view::npos;
        for (std::size_t at = 0; at < from.size();) {
            if (!from.substr(at).starts_with(kKeepWhole)) {
                text += from[at++];
                continue;
            }
            at += kKeepWhole.size();
            marks.push_back(static_cast<int>(text.size()));
            if (opened == std::string_view::npos) {
                opened = text.size();
            } else {
                wholeSpans.emplace_back(opened, text.size());
                opened = std::string_view::npos;
            }
        }
    }

    /// A place in `text` as a place in the text with its marks: before a mark that opens a span there, and
    /// after one that closes it.
    int Unmarked(int at) const {
        int passed = 0;
        for (std::size_t mark = 0; mark < marks.size(); ++mark)
            passed += marks[mark] < at || (marks[mark] == at && mark % 2 == 1);
        return at + passed * static_cast<int>(kKeepWhole.size());
    }
};

/// Unhinted, so that its measures scale exactly. Made once for each language on each thread, as the font map
/// is, since a counter that rolls on sets a text every frame and making a context is a good part of that.
PangoContext* ContextFor(const std::string& language) {
    thread_local std::unordered_map<std::string, Owned<PangoContext, g_object_unref>> contexts;
    auto& context = contexts[language];
    if (context)
        return context.get();
    context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return context.get();
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

/// A cairo context on `image`, set up as every text is painted: `offset` pixels to the origin, then in UI
/// units with y down. The outermost pixels stay clear.
Owned<cairo_t, cairo_destroy> StartPainting(Image& image, Vec2 offset, float outline) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.Row(0)), CAIRO_FORMAT_ARGB32, image.Width(), image.Height(),
        image.Pitch()));
    Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_rectangle(cairo.get(), 1, 1, image.Width() - 2, image.Height() - 2);
    cairo_clip(cairo.get());
    cairo_translate(cairo.get(), offset.x, offset.y);
    cairo_scale(cairo.get(), kPixelsPerUnit, kPixelsPerUnit);
    cairo_set_antialias(cairo.get(), CAIRO_ANTIALIAS_FAST);
    cairo_set_tolerance(cairo.get(), 0.25);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo.get(), 2 * outline);
    // Each layer replaces what is under it, so that a see-through one doesn't darken where it overlaps.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    return cairo;
}

/// Strokes and fills the path traced.
void PaintSilhouette(cairo_t* cairo, Color color) {
    SetSource(cairo, color);
    cairo_stroke_preserve(cairo);
    cairo_fill(cairo);
}

/// A glyph as pango shaped it, in pango units at the shaping size, with y down.
struct ShapedGlyph {
    PangoFont* font;
    /// Names the font, for the keys.
    std::string_view fontName;
    PangoGlyph glyph;
    /// The left end of its baseline, from the start of the line.
    int x, y;
    int advance;
    /// From that point.
    PangoRectangle ink;
};

/// One line of glyphs, each one that the line holds, inked or not.
struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    int width = 0;
    /// What the glyphs' names point into, for names that nothing else keeps.
    std::deque<std::string> fontNames;
};

/// What a block's text looks like at one size, whatever its layout. Lengths are in UI units; y runs down
/// from the top of the box.
class Sizing {
protected:
    explicit Sizing(const TextBlock& block, float size = 0)
        : mBlock(block), mStyle(block.style), mSize(size) {}

    float Scale() const { return mSize / kShapingSize; }
    float Units(int pangoUnits) const { return static_cast<float>(pangoUnits) / PANGO_SCALE * Scale(); }
    float Outline() const { return mStyle.outline * mSize / mStyle.size; }
    Vec2 Shadow() const { return Vec2{mStyle.shadow.x, -mStyle.shadow.y} * mSize / mStyle.size; }
    float Pitch() const {
        return (mBlock.language == "th" ? kThaiLinePitch : kLinePitch) * mStyle.lineSpacing * mSize;
    }
    /// The width of the box in pango units; 0 for none.
    int BoxWidth() const {
        return mBlock.box.x > 0 ? static_cast<int>(mBlock.box.x / Scale() * PANGO_SCALE) : 0;
    }
    /// The width that a wrapping text may take, in pango units; 0 for none.
    int WrapWidth() const { return mStyle.wrap ? BoxWidth() : 0; }

    /// The block's box, or along an unbounded axis the extent of the text.
    Vec2 BoxAround(Vec2 extent) const {
        return {mBlock.box.x > 0 ? mBlock.box.x : extent.x, mBlock.box.y > 0 ? mBlock.box.y : extent.y};
    }
    bool Fits(Vec2 extent) const {
        const Vec2 excess = extent - BoxAround(extent);
        return std::max(excess.x, excess.y) < 0.01f;
    }
    /// The left end of a line's baseline, in a text of that extent.
    Vec2 StartOf(Vec2 extent, float width, int line) const {
        const Vec2 box = BoxAround(extent);
        const float top = (box.y - extent.y) * (1 - mStyle.align.y);
        return {(box.x - width) * mStyle.align.x,
                top + kBaseline * mSize + Pitch() * static_cast<float>(line)};
    }

    /// Fills the path traced, shaded from the top of the capitals down to `baseline`.
    void PaintLetters(cairo_t* cairo, float baseline) const {
        const Owned<cairo_pattern_t, cairo_pattern_destroy> fill(
            cairo_pattern_create_linear(0, baseline - kCapitalHeight * mSize, 0, baseline));
        for (const auto& [at, color] : {std::pair(0, mStyle.top), std::pair(1, mStyle.bottom)})
            cairo_pattern_add_color_stop_rgba(fill.get(), at, color.r, color.g, color.b, color.a);
        cairo_set_source(cairo, fill.get());
        cairo_fill(cairo);
    }

    const TextBlock& mBlock;
    const TextStyle& mStyle;
    float mSize;
};

/// A text of one line, set as pieces: each layer of each glyph on its own.
class GlyphLine : Sizing {
public:
    GlyphLine(const TextBlock& block, float size, const ShapedLine& line)
        : Sizing(block, size), mLine(line), mExtent{Units(line.width), size} {}

    /// Whether laying the text out would leave it at this size, on this one line.
    bool StaysWhole() const { return Fits(mExtent) && (WrapWidth() == 0 || mLine.width <= WrapWidth()); }

    GlyphText Set(const std::function<bool(const std::string& key)>& needsPixels) const {
        GlyphText text{.box = BoxAround(mExtent)};
        const Vec2 start = StartOf(mExtent, mExtent.x, 0);
        for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Letter}) {
            if ((layer == Layer::Shadow && Shadow() == Vec2{0}) ||
                (layer == Layer::Outline && Outline() <= 0))
                continue;
            const std::string look = LookOf(layer);
            for (const ShapedGlyph& glyph : mLine.glyphs) {
                if (glyph.glyph == PANGO_GLYPH_EMPTY || glyph.ink.width <= 0 || glyph.ink.height <= 0)
                    continue;
                const Vec2 origin = start + Vec2{Units(glyph.x), Units(glyph.y)};
                GlyphPiece piece = PieceOf(glyph, origin, layer, look);
                if (needsPixels(piece.key))
                    PaintPiece(piece, glyph, origin, layer);
                text.pieces.push_back(std::move(piece));
            }
        }
        return text;
    }

private:
    /// Where a layer of a glyph is painted, in pixels: the left end of its baseline, moved to the nearest
    /// phase.
    Vec2 PaintedOrigin(Vec2 origin, Layer layer) const {
        const Vec2 at = (origin + (layer == Layer::Shadow ? Shadow() : Vec2{0})) * float{kPixelsPerUnit};
        const Vec2 pixel = glm::floor(at);
        return pixel + glm::round((at - pixel) * kGlyphPhases) / kGlyphPhases;
    }

    /// All of a piece's key that every glyph of the layer shares. Formatting its figures is the slow part of
    /// a key, and a counter that rolls on puts a text together every frame, so it is done once a layer.
    std::string LookOf(Layer layer) const {
        const auto paint = [&](Color a, Color b) {
            return fmt::format("{}|{}|{}|{},{},{},{}/{},{},{},{}", mSize, static_cast<int>(layer), Outline(),
                               a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a);
        };
        return layer == Layer::Shadow    ? paint(mStyle.shadowColor, mStyle.shadowColor)
               : layer == Layer::Outline ? paint(mStyle.outlineColor, mStyle.outlineColor)
                                         : paint(mStyle.top, mStyle.bottom);
    }

    /// Where the piece goes, and its key: all that decides its pixels.
    GlyphPiece PieceOf(const ShapedGlyph& glyph, Vec2 at, Layer layer, std::string_view look) const {
        const Vec2 origin = PaintedOrigin(at, layer);
        const glm::ivec2 phase = glm::round((origin - glm::floor(origin)) * kGlyphPhases);
        const float rim = layer == Layer::Letter ? 0 : Outline();
        const Vec2 low{Units(glyph.ink.x), Units(glyph.ink.y)};
        const Vec2 high = low + Vec2{Units(glyph.ink.width), Units(glyph.ink.height)};
        const glm::ivec2 corner = glm::floor(origin + (low - rim) * float{kPixelsPerUnit}) - 2.f;
        const glm::ivec2 far = glm::ceil(origin + (high + rim) * float{kPixelsPerUnit}) + 2.f;
        return {fmt::format("{}|{}|{}|{},{}", glyph.fontName, glyph.glyph, look, phase.x, phase.y),
                corner,
                far - corner,
                {}};
    }

    void PaintPiece(GlyphPiece& piece, const ShapedGlyph& glyph, Vec2 at, Layer layer) const {
        piece.image = Image(piece.size.x, piece.size.y);
        const Owned<cairo_t, cairo_destroy> cairo =
            StartPainting(piece.image, PaintedOrigin(at, layer) - Vec2{piece.corner}, Outline());
        Owned<PangoGlyphString, pango_glyph_string_free> one(pango_glyph_string_new());
        pango_glyph_string_set_size(one.get(), 1);
        one->glyphs[0] = {glyph.glyph, {0, 0, 0}, {1, 0}};
        one->log_clusters[0] = 0;
        cairo_save(cairo.get());
        cairo_move_to(cairo.get(), 0, 0);
        cairo_scale(cairo.get(), Scale(), Scale());
        pango_cairo_glyph_string_path(cairo.get(), glyph.font, one.get());
        cairo_restore(cairo.get());
        if (layer == Layer::Letter)
            PaintLetters(cairo.get(), 0);
        else
            PaintSilhouette(cairo.get(), layer == Layer::Shadow ? mStyle.shadowColor : mStyle.outlineColor);
        cairo_surface_flush(cairo_get_target(cairo.get()));
    }

    const ShapedLine& mLine;
    Vec2 mExtent;
};

/// A text broken into lines at the largest size that fits.
class Setting : Sizing {
public:
    explicit Setting(const TextBlock& block)
        : Sizing(block), mMarked(block.text), mLayout(pango_layout_new(ContextFor(block.language))) {
        const Owned<char, g_free> text(g_utf8_make_valid(mMarked.text.data(), std::ssize(mMarked.text)));
        pango_layout_set_text(mLayout.get(), text.get(), -1);
        pango_layout_set_font_description(mLayout.get(), Describe(mStyle.font, block.language).get());
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
        if (IsCjk(block.language) && mStyle.font != Font::Figures)
            ScaleLatinAmongCjk(attributes.get(), text.get());
        if (block.language.starts_with("ko"))
            KeepKoreanWordsWhole(attributes.get(), text.get());
        if (block.language.starts_with("ru"))
            KeepRussianShortWordsWithTheNext(attributes.get(), text.get());
        for (const auto& [start, end] : mMarked.wholeSpans)
            KeepWhole(attributes.get(), start, end);
        pango_layout_set_attributes(mLayout.get(), attributes.get());
        if (block.language.starts_with("zh") && mStyle.wrap && block.box.x > 0)
            FindPhrases(text.get(), attributes.get());
        ShrinkToFit();
        AvoidLoneLines();
        KeepOneBaseline();
    }

    TextFacts Facts() const {
        std::vector<int> starts;
        starts.reserve(LineCount());
        for (int line = 0; line < LineCount(); ++line)
            starts.push_back(mMarked.Unmarked(Line(line)->start_index));
        return {Extent(), mSize, std::move(starts), pango_layout_get_unknown_glyphs_count(mLayout.get()),
                !Fits(Extent())};
    }

    PaintedText Paint() const {
        const Rect ink = Ink();
        const Vec2 corner = glm::floor(ink.min * float{kPixelsPerUnit}) - 2.f;
        const Vec2 pixels =
            glm::min(glm::ceil(ink.max * float{kPixelsPerUnit}) + 2.f - corner, Vec2{kMaxTextSide});
        Image image(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        PaintInto(image, corner);

        const Vec2 box = BoxAround(Extent());
        const Rect area{corner / float{kPixelsPerUnit}, (corner + pixels) / float{kPixelsPerUnit}};
        return {std::move(image), {{area.min.x, box.y - area.max.y}, {area.max.x, box.y - area.min.y}}, box};
    }

    std::optional<GlyphText> Glyphs(const std::function<bool(const std::string& key)>& needsPixels) const {
        ShapedLine line;
        if (LineCount() != 1 || !Shape(line))
            return std::nullopt;
        return GlyphLine(mBlock, mSize, line).Set(needsPixels);
    }

    /// The first line, as pango shaped it. False if a glyph is missing from every font, since only the
    /// layout can draw its stand-in.
    bool Shape(ShapedLine& line) const {
        int x = 0;
        for (GSList* run = Line(0)->runs; run; run = run->next) {
            const auto* item = static_cast<const PangoGlyphItem*>(run->data);
            PangoFont* font = item->item->analysis.font;
            const Owned<PangoFontDescription, pango_font_description_free> description(
                pango_font_describe(font));
            const Owned<char, g_free> name(pango_font_description_to_string(description.get()));
            const std::string& fontName = line.fontNames.emplace_back(name.get());
            for (const PangoGlyphInfo& info : std::span(item->glyphs->glyphs, item->glyphs->num_glyphs)) {
                if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    return false;
                ShapedGlyph& glyph = line.glyphs.emplace_back(ShapedGlyph{font,
                                                                          fontName,
                                                                          info.glyph,
                                                                          x + info.geometry.x_offset,
                                                                          info.geometry.y_offset,
                                                                          info.geometry.width,
                                                                          {}});
                pango_font_get_glyph_extents(font, info.glyph, &glyph.ink, nullptr);
                x += info.geometry.width;
            }
        }
        PangoRectangle logical;
        pango_layout_line_get_extents(Line(0), nullptr, &logical);
        line.width = logical.width;
        return true;
    }

private:
    float LeastSize() const {
        return mStyle.minSize > 0 ? std::min(mStyle.minSize, mStyle.size) : mStyle.size / 2;
    }

    void ShrinkToFit() {
        const float least = LeastSize();
        SetSize(mStyle.size);
        while (!Fits(Extent()) && mSize > least)
            SetSize(std::max(least, std::ceil(mSize * 0.97f) - 1));
        if (Fits(Extent()))
            return;
        if (mStyle.wrap) { // only now may a word be split
            pango_layout_set_wrap(mLayout.get(), PANGO_WRAP_WORD_CHAR);
        } else if (const int width = BoxWidth(); mStyle.ellipsis && width > 0) {
            pango_layout_set_width(mLayout.get(), width);
            pango_layout_set_ellipsize(mLayout.get(), PANGO_ELLIPSIZE_END);
        }
    }

    /// A wrapped text whose last line, or the last of a paragraph, is one word or one character left alone,
    /// is set again in a narrower measure, so that the word has company: the widest one that keeps it to as
    /// many lines at its size, or else the widest that its box has room for. Only a text that no measure
    /// mends is set a little smaller, a step at a time; one that no size mends is left as it was.
    void AvoidLoneLines() {
        const int width = pango_layout_get_width(mLayout.get());
        if (width <= 0 || LineCount() < 2 || !HasLoneLine())
            return;
        const float size = mSize;
        const float least = LeastSize();
        for (int smaller = 0; smaller <= kSmallerToMend; ++smaller) {
            if (smaller > 0 && mSize <= least)
                break;
            if (smaller > 0)
                SetSize(std::max(least, std::ceil(mSize * 0.97f) - 1));
            if (FindMeasureWithNoLoneLine())
                return;
        }
        SetSize(size);
    }

    bool FindMeasureWithNoLoneLine() {
        const int width = pango_layout_get_width(mLayout.get());
        const int lines = LineCount();
        if (!HasLoneLine() && Fits(Extent()))
            return true;
        for (const bool more : {false, true}) {
            for (int step = 1; step <= kNarrowerMeasures; ++step) {
                pango_layout_set_width(mLayout.get(), width - width / 2 * step / kNarrowerMeasures);
                if ((more || LineCount() == lines) && !HasLoneLine() && Fits(Extent()))
                    return true;
            }
        }
        pango_layout_set_width(mLayout.get(), width);
        return false;
    }

    bool HasLoneLine() const {
        for (int line = 1; line < LineCount(); ++line)
            if (IsLone(line))
                return true;
        return false;
    }

    /// Whether the line was wrapped onto, ends its paragraph, and holds nothing that it could break between.
    bool IsLone(int index) const {
        const PangoLayoutLine* line = Line(index);
        if (line->is_paragraph_start || (index + 1 < LineCount() && !Line(index + 1)->is_paragraph_start))
            return false;
        const char* text = pango_layout_get_text(mLayout.get());
        int count = 0;
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(mLayout.get(), &count);
        const long first = g_utf8_pointer_to_offset(text, text + line->start_index);
        long last = g_utf8_pointer_to_offset(text, text + line->start_index + line->length);
        while (last > first && attributes[last - 1].is_white)
            --last;
        for (long at = first + 1; at < last; ++at)
            if (attributes[at].is_line_break)
                return false;
        return last > first;
    }

    /// Pango lifts a run that is set larger off the baseline of the line, as it would a superscript; every
    /// run here stands on the one baseline.
    void KeepOneBaseline() {
        for (GSList* line = pango_layout_get_lines(mLayout.get()); line; line = line->next)
            for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next)
                static_cast<PangoGlyphItem*>(run->data)->y_offset = 0;
    }

    void SetSize(float size) {
        mSize = size;
        if (const int width = WrapWidth(); width > 0) {
            pango_layout_set_width(mLayout.get(), width);
            KeepPhrasesWhole(width);
        }
    }

    /// Chinese is written without spaces, and pango, which knows no Chinese words, would break a line
    /// between any two characters, splitting words and the game's names alike. So its lines break where a
    /// phrase ends, after a mark of punctuation; only a phrase longer than a line is broken within.
    void FindPhrases(std::string_view text, PangoAttrList* attributes) {
        constexpr std::string_view kEnds[] = {"，", "。", "、", "！", "？", "；", "：", "\n"};
        const Owned<PangoLayout, g_object_unref> line(pango_layout_copy(mLayout.get()));
        pango_layout_set_width(line.get(), -1);
        const auto x = [&](std::size_t at) {
            PangoRectangle place;
            pango_layout_index_to_pos(line.get(), static_cast<int>(at), &place);
            return place.x;
        };
        std::size_t start = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            for (const std::string_view end : kEnds) {
                if (!text.substr(at).starts_with(end))
                    continue;
                const std::size_t after = at + end.size();
                mPhrases.push_back({start, after, (end == "\n" ? x(at) : x(after)) - x(start)});
                start = after;
                at = after - 1;
                break;
            }
        }
        if (start < text.size())
            mPhrases.push_back({start, text.size(), x(text.size()) - x(start)});
        mAttributes.reset(pango_attr_list_copy(attributes));
    }

    /// Those phrases that a line of this width can hold.
    void KeepPhrasesWhole(int width) {
        if (mPhrases.empty())
            return;
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_copy(mAttributes.get()));
        for (const Phrase& phrase : mPhrases)
            if (phrase.width <= width)
                KeepWhole(attributes.get(), phrase.start, phrase.end);
        pango_layout_set_attributes(mLayout.get(), attributes.get());
    }

    int LineCount() const { return pango_layout_get_line_count(mLayout.get()); }
    PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(mLayout.get(), index); }

    float WidthOf(int line) const {
        PangoRectangle logical;
        pango_layout_line_get_extents(Line(line), nullptr, &logical);
        return Units(logical.width);
    }

    Vec2 Extent() const {
        Vec2 extent{0, mSize + Pitch() * static_cast<float>(LineCount() - 1)};
        for (int line = 0; line < LineCount(); ++line)
            extent.x = std::max(extent.x, WidthOf(line));
        return extent;
    }

    Vec2 StartOf(int line) const { return Sizing::StartOf(Extent(), WidthOf(line), line); }

    /// Around all that is painted.
    Rect Ink() const {
        Rect all{StartOf(0), StartOf(0)};
        for (int line = 0; line < LineCount(); ++line) {
            PangoRectangle ink;
            pango_layout_line_get_extents(Line(line), &ink, nullptr);
            const Vec2 corner = StartOf(line) + Vec2{Units(ink.x), Units(ink.y)};
            all = {glm::min(all.min, corner),
                   glm::max(all.max, corner + Vec2{Units(ink.width), Units(ink.height)})};
        }
        return {all.min - Outline() + glm::min(Shadow(), 0.f), all.max + Outline() + glm::max(Shadow(), 0.f)};
    }

    void PaintInto(Image& image, Vec2 corner) const {
        const Owned<cairo_t, cairo_destroy> cairo = StartPainting(image, -corner, Outline());
        if (Shadow() != Vec2{0}) {
            for (int line = 0; line < LineCount(); ++line)
                Trace(cairo.get(), line, Shadow());
            PaintSilhouette(cairo.get(), mStyle.shadowColor);
        }
        if (Outline() > 0) {
            for (int line = 0; line < LineCount(); ++line)
                Trace(cairo.get(), line, Vec2{0});
            PaintSilhouette(cairo.get(), mStyle.outlineColor);
        }
        for (int line = 0; line < LineCount(); ++line) {
            Trace(cairo.get(), line, Vec2{0});
            PaintLetters(cairo.get(), StartOf(line).y);
        }
        cairo_surface_flush(cairo_get_target(cairo.get()));
    }

    void Trace(cairo_t* cairo, int line, Vec2 offset) const {
        const Vec2 start = StartOf(line) + offset;
        cairo_save(cairo);
        cairo_move_to(cairo, start.x, start.y);
        cairo_scale(cairo, Scale(), Scale());
        pango_cairo_layout_line_path(cairo, Line(line));
        cairo_restore(cairo);
    }

    /// Steps from the box's width down to half of it.
    static constexpr int kNarrowerMeasures = 25;
    /// The most steps smaller, each of three hundredths of the size, that a lone line may take.
    static constexpr int kSmallerToMend = 3;

    /// Bytes of the text, and their width on one line in pango units at the shaping size.
    struct Phrase {
        std::size_t start, end;
        int width;
    };

    Marked mMarked;
    Owned<PangoLayout, g_object_unref> mLayout;
    std::vector<Phrase> mPhrases;
    /// Those of the text, without the phrases.
    Owned<PangoAttrList, pango_attr_list_unref> mAttributes;
};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kFigures = "0123456789 +-,.:/%";

/// How pango shapes the figures and their signs in one font and language: each alone, and how each pair
/// moves its first. A counter that rolls on sets a new text every frame, and laying it out touches so much
/// memory that it takes several times as long once a frame drawn in software has swept the caches; from
/// these, a text of figures is shaped as pango would shape it without asking pango again.
class FigureShapes {
public:
    /// Those of the block's font and language, on this thread, where pango's fonts live.
    static FigureShapes& Of(const TextBlock& block) {
        thread_local std::map<std::pair<Font, std::string>, FigureShapes> all;
        const auto key = std::pair(block.style.font, block.language);
        if (const auto known = all.find(key); known != all.end())
            return known->second;
        return all.try_emplace(key, block.style.font, block.language).first->second;
    }

    FigureShapes(Font font, std::string language) : mFont(font), mLanguage(std::move(language)) {}
    FigureShapes(const FigureShapes&) = delete;
    FigureShapes& operator=(const FigureShapes&) = delete;

    /// False if the text holds anything but figures and signs, or a pair that does more than move its first
    /// glyph along, which only a layout can follow.
    bool Shape(std::string_view text, ShapedLine& line) {
        int x = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Figure* figure = Measured(text[i]);
            const std::optional<int> kerning =
                i + 1 < text.size() ? KerningOf(text[i], text[i + 1]) : std::optional(0);
            if (!figure || !kerning)
                return false;
            ShapedGlyph& glyph = line.glyphs.emplace_back(figure->glyph);
            glyph.x = x;
            glyph.advance += *kerning;
            x += glyph.advance;
        }
        line.width = x;
        return true;
    }

private:
    struct Figure {
        ShapedGlyph glyph;
        /// Kept, so that the glyph's font and name outlive the layout that found them.
        Owned<PangoFont, g_object_unref> font;
        std::string fontName;
    };

    struct Pair {
        bool measured = false;
        std::optional<int> kerning;
    };

    /// The text set alone, on one line with nothing to fit.
    ShapedLine ShapeAlone(std::string text) const {
        const TextBlock block{.text = std::move(text), .style = {.font = mFont}, .language = mLanguage};
        ShapedLine line;
        if (!Setting(block).Shape(line))
            line.glyphs.clear();
        return line;
    }

    /// Null for what is not a figure or a sign, or one that doesn't shape as a single glyph.
    const Figure* Measured(char c) {
        const std::size_t index = kFigures.find(c);
        if (index == std::string_view::npos)
            return nullptr;
        std::optional<Figure>& figure = mFigures[index];
        if (!mMeasured[index]) {
            mMeasured[index] = true;
            ShapedLine alone = ShapeAlone(std::string(1, c));
            if (alone.glyphs.size() == 1 && alone.glyphs[0].x == 0 && alone.glyphs[0].y == 0 &&
                alone.width == alone.glyphs[0].advance) {
                const ShapedGlyph& glyph = alone.glyphs[0];
                figure = Figure{glyph, Owned<PangoFont, g_object_unref>(PANGO_FONT(g_object_ref(glyph.font))),
                                std::string(glyph.fontName)};
                figure->glyph.fontName = figure->fontName;
            }
        }
        return figure ? &*figure : nullptr;
    }

    /// How far the first of the two moves the second along, beyond its own advance; nothing if they shape
    /// otherwise than as the two glyphs alone.
    std::optional<int> KerningOf(char first, char second) {
        const Figure* a = Measured(first);
        const Figure* b = Measured(second);
        if (!a || !b)
            return std::nullopt;
        Pair& pair = mPairs[kFigures.find(first)][kFigures.find(second)];
        if (!pair.measured) {
            pair.measured = true;
            const ShapedLine both = ShapeAlone(std::string{first, second});
            const auto same = [](const ShapedGlyph& shaped, const ShapedGlyph& alone) {
                return shaped.font == alone.font && shaped.glyph == alone.glyph && shaped.y == 0;
            };
            if (both.glyphs.size() == 2 && same(both.glyphs[0], a->glyph) && same(both.glyphs[1], b->glyph) &&
                both.glyphs[0].x == 0 && both.glyphs[1].x == both.glyphs[0].advance &&
                both.glyphs[1].advance == b->glyph.advance &&
                both.width == both.glyphs[0].advance + both.glyphs[1].advance)
                pair.kerning = both.glyphs[0].advance - a->glyph.advance;
        }
        return pair.kerning;
    }

    Font mFont;
    std::string mLanguage;
    std::array<bool, kFigures.size()> mMeasured{};
    std::array<std::optional<Figure>, kFigures.size()> mFigures;
    std::array<std::array<Pair, kFigures.size()>, kFigures.size()> mPairs;
};

} // namespace

bool IsFigures(std::string_view text) {
    return text.find_first_of(kDigits) != std::string_view::npos &&
           text.find_first_not_of(kFigures) == std::string_view::npos;
}

TextFacts MeasureText(const TextBlock& block) {
    return Setting(block).Facts();
}

PaintedText PaintText(const TextBlock& block) {
    return Setting(block).Paint();
}

std::optional<GlyphText> SetGlyphs(const TextBlock& block,
                                   const std::function<bool(const std::string& key)>& needsPixels,
                                   Shaping shaping) {
    if (shaping == Shaping::Remembered) {
        ShapedLine line;
        if (FigureShapes::Of(block).Shape(block.text, line))
            if (const GlyphLine set(block, block.style.size, line); set.StaysWhole())
                return set.Set(needsPixels);
    }
    return Setting(block).Glyphs(needsPixels);
}

} // namespace orlivane
