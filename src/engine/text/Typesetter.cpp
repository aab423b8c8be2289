#include "engine/text/Typesetter.h"

#include "engine/base/Owned.h"
#include "engine/render/Picture.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <span>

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

/// Every run of Latin letters, figures and their marks. A label of figures alone grows too, so that a number
/// in the display font beside a caption matches it, whether they are one label or two.
void ScaleLatinAmongCjk(PangoAttrList* attributes, std::string_view text) {
    const auto isLatin = [](char c) { return c > ' ' && c < '\x7f'; };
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

/// Unhinted, so that its measures scale exactly.
Owned<PangoContext, g_object_unref> MakeContext(const std::string& language) {
    Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return context;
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

/// A text broken into lines at the largest size that fits. Lengths are in UI units; y runs down from the top
/// of the box.
class Setting {
public:
    explicit Setting(const TextBlock& block)
        : mBlock(block), mStyle(block.style), mLayout(pango_layout_new(MakeContext(block.language).get())) {
        const Owned<char, g_free> text(g_utf8_make_valid(block.text.data(), std::ssize(block.text)));
        pango_layout_set_text(mLayout.get(), text.get(), -1);
        pango_layout_set_font_description(mLayout.get(), Describe(mStyle.font, block.language).get());
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
        if (IsCjk(block.language) && mStyle.font != Font::Figures)
            ScaleLatinAmongCjk(attributes.get(), text.get());
        pango_layout_set_attributes(mLayout.get(), attributes.get());
        ShrinkToFit();
        KeepOneBaseline();
    }

    TextFacts Facts() const {
        std::vector<int> starts;
        starts.reserve(LineCount());
        for (int line = 0; line < LineCount(); ++line)
            starts.push_back(Line(line)->start_index);
        return {Extent(), mSize, std::move(starts), pango_layout_get_unknown_glyphs_count(mLayout.get()),
                !Fits()};
    }

    PaintedText Paint() const {
        const Rect ink = Ink();
        const Vec2 corner = glm::floor(ink.min * float{kPixelsPerUnit}) - 2.f;
        const Vec2 pixels =
            glm::min(glm::ceil(ink.max * float{kPixelsPerUnit}) + 2.f - corner, Vec2{kMaxTextSide});
        Image image(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        PaintInto(image, corner);

        const Vec2 box = Box();
        const Rect area{corner / float{kPixelsPerUnit}, (corner + pixels) / float{kPixelsPerUnit}};
        return {std::move(image), {{area.min.x, box.y - area.max.y}, {area.max.x, box.y - area.min.y}}, box};
    }

    std::optional<GlyphText> Glyphs(const std::function<bool(const std::string& key)>& needsPixels) const {
        std::vector<PlacedGlyph> glyphs;
        if (LineCount() != 1 || !PlaceGlyphs(glyphs))
            return std::nullopt;
        GlyphText text{.box = Box()};
        for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Letter}) {
            if ((layer == Layer::Shadow && Shadow() == Vec2{0}) ||
                (layer == Layer::Outline && Outline() <= 0))
                continue;
            for (const PlacedGlyph& glyph : glyphs) {
                GlyphPiece piece = PieceOf(glyph, layer);
                if (needsPixels(piece.key))
                    PaintPiece(piece, glyph, layer);
                text.pieces.push_back(std::move(piece));
            }
        }
        return text;
    }

private:
    struct PlacedGlyph {
        PangoFont* font;
        /// Names the font, for the keys.
        std::string fontName;
        PangoGlyph glyph;
        /// The left end of its baseline.
        Vec2 origin;
        /// In UI units from the origin, y down.
        Rect ink;
    };

    /// As pango lays a line out: each glyph's advance after the one before, moved by its offset. False if a
    /// glyph is missing from every font, since only the layout can draw its stand-in.
    bool PlaceGlyphs(std::vector<PlacedGlyph>& glyphs) const {
        const Vec2 start = StartOf(0);
        int x = 0;
        for (GSList* run = Line(0)->runs; run; run = run->next) {
            const auto* item = static_cast<const PangoGlyphItem*>(run->data);
            PangoFont* font = item->item->analysis.font;
            const Owned<PangoFontDescription, pango_font_description_free> description(
                pango_font_describe(font));
            const Owned<char, g_free> name(pango_font_description_to_string(description.get()));
            for (const PangoGlyphInfo& info : std::span(item->glyphs->glyphs, item->glyphs->num_glyphs)) {
                if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    return false;
                PangoRectangle ink;
                pango_font_get_glyph_extents(font, info.glyph, &ink, nullptr);
                if (info.glyph != PANGO_GLYPH_EMPTY && ink.width > 0 && ink.height > 0) {
                    const Vec2 origin =
                        start + Vec2{Units(x + info.geometry.x_offset), Units(info.geometry.y_offset)};
                    const Vec2 low{Units(ink.x), Units(ink.y)};
                    glyphs.push_back({font,
                                      name.get(),
                                      info.glyph,
                                      origin,
                                      {low, low + Vec2{Units(ink.width), Units(ink.height)}}});
                }
                x += info.geometry.width;
            }
        }
        return true;
    }

    /// Where the piece goes, and its key: all that decides its pixels.
    /// Where a layer of a glyph is painted, in pixels: the left end of its baseline, moved to the nearest
    /// phase.
    Vec2 PaintedOrigin(const PlacedGlyph& glyph, Layer layer) const {
        const Vec2 at =
            (glyph.origin + (layer == Layer::Shadow ? Shadow() : Vec2{0})) * float{kPixelsPerUnit};
        const Vec2 pixel = glm::floor(at);
        return pixel + glm::round((at - pixel) * kGlyphPhases) / kGlyphPhases;
    }

    GlyphPiece PieceOf(const PlacedGlyph& glyph, Layer layer) const {
        const Vec2 origin = PaintedOrigin(glyph, layer);
        const glm::ivec2 phase = glm::round((origin - glm::floor(origin)) * kGlyphPhases);
        const float rim = layer == Layer::Letter ? 0 : Outline();
        const glm::ivec2 corner = glm::floor(origin + (glyph.ink.min - rim) * float{kPixelsPerUnit}) - 2.f;
        const glm::ivec2 far = glm::ceil(origin + (glyph.ink.max + rim) * float{kPixelsPerUnit}) + 2.f;
        const auto colours = [](Color a, Color b) {
            return fmt::format("{},{},{},{}/{},{},{},{}", a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a);
        };
        const std::string paint = layer == Layer::Shadow ? colours(mStyle.shadowColor, mStyle.shadowColor)
                                  : layer == Layer::Outline
                                      ? colours(mStyle.outlineColor, mStyle.outlineColor)
                                      : colours(mStyle.top, mStyle.bottom);
        return {fmt::format("{}|{}|{}|{}|{}|{}|{},{}", glyph.fontName, glyph.glyph, mSize,
                            static_cast<int>(layer), Outline(), paint, phase.x, phase.y),
                corner,
                far - corner,
                {}};
    }

    void PaintPiece(GlyphPiece& piece, const PlacedGlyph& glyph, Layer layer) const {
        piece.image = Image(piece.size.x, piece.size.y);
        const Owned<cairo_t, cairo_destroy> cairo =
            StartPainting(piece.image, PaintedOrigin(glyph, layer) - Vec2{piece.corner}, Outline());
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

    void ShrinkToFit() {
        const float least = mStyle.minSize > 0 ? std::min(mStyle.minSize, mStyle.size) : mStyle.size / 2;
        SetSize(mStyle.size);
        while (!Fits() && mSize > least)
            SetSize(std::max(least, std::ceil(mSize * 0.97f) - 1));
        if (!Fits()) // only now may a word be split
            pango_layout_set_wrap(mLayout.get(), PANGO_WRAP_WORD_CHAR);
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
        if (mStyle.wrap && mBlock.box.x > 0)
            pango_layout_set_width(mLayout.get(), static_cast<int>(mBlock.box.x / Scale() * PANGO_SCALE));
    }

    bool Fits() const {
        const Vec2 excess = Extent() - Box();
        return std::max(excess.x, excess.y) < 0.01f;
    }

    float Scale() const { return mSize / kShapingSize; }
    float Units(int pangoUnits) const { return static_cast<float>(pangoUnits) / PANGO_SCALE * Scale(); }
    float Outline() const { return mStyle.outline * mSize / mStyle.size; }
    Vec2 Shadow() const { return Vec2{mStyle.shadow.x, -mStyle.shadow.y} * mSize / mStyle.size; }
    int LineCount() const { return pango_layout_get_line_count(mLayout.get()); }
    PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(mLayout.get(), index); }

    float Pitch() const {
        return (mBlock.language == "th" ? kThaiLinePitch : kLinePitch) * mStyle.lineSpacing * mSize;
    }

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

    Vec2 Box() const {
        const Vec2 extent = Extent();
        return {mBlock.box.x > 0 ? mBlock.box.x : extent.x, mBlock.box.y > 0 ? mBlock.box.y : extent.y};
    }

    /// The left end of a line's baseline.
    Vec2 StartOf(int line) const {
        const Vec2 box = Box();
        const float top = (box.y - Extent().y) * (1 - mStyle.align.y);
        return {(box.x - WidthOf(line)) * mStyle.align.x,
                top + kBaseline * mSize + Pitch() * static_cast<float>(line)};
    }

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

    /// Strokes and fills the path traced.
    static void PaintSilhouette(cairo_t* cairo, Color color) {
        SetSource(cairo, color);
        cairo_stroke_preserve(cairo);
        cairo_fill(cairo);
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

    void Trace(cairo_t* cairo, int line, Vec2 offset) const {
        const Vec2 start = StartOf(line) + offset;
        cairo_save(cairo);
        cairo_move_to(cairo, start.x, start.y);
        cairo_scale(cairo, Scale(), Scale());
        pango_cairo_layout_line_path(cairo, Line(line));
        cairo_restore(cairo);
    }

    const TextBlock& mBlock;
    const TextStyle& mStyle;
    Owned<PangoLayout, g_object_unref> mLayout;
    float mSize = 0;
};

} // namespace

TextFacts MeasureText(const TextBlock& block) {
    return Setting(block).Facts();
}

PaintedText PaintText(const TextBlock& block) {
    return Setting(block).Paint();
}

std::optional<GlyphText> SetGlyphs(const TextBlock& block,
                                   const std::function<bool(const std::string& key)>& needsPixels) {
    return Setting(block).Glyphs(needsPixels);
}

} // namespace orlivane
