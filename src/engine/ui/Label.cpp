/*
 * Keeps a text and its style in one TextBlock and hands that to the text code when the label is
 * measured or drawn. Load fills the block from the settings; Block then adds the present box and
 * the world's language just before each use, so neither can go stale. Size falls back on
 * NaturalSize along an axis with no given length, and that lays the text out.
 */
#include "engine/ui/Label.h"

#include "engine/data/Data.h"
#include "engine/render/Canvas.h"
#include "engine/scene/World.h"
#include "engine/text/Typesetter.h"

namespace orlivane {

namespace {

void ReadSetting(const Data& settings, TextStyle& style) {
    if (const Data* font = settings.Find("font"))
        style.font =
            font->OneOf<Font>({{"display", Font::Display}, {"body", Font::Body}, {"figures", Font::Figures}});
    if (const Data* align = settings.Find("align"))
        style.align.x = align->OneOf<float>({{"left", 0}, {"centre", 0.5f}, {"right", 1}});
    if (const Data* align = settings.Find("valign"))
        style.align.y = align->OneOf<float>({{"bottom", 0}, {"centre", 0.5f}, {"top", 1}});
    settings.Read("size", style.size);
    settings.Read("minSize", style.minSize);
    settings.Read("wrap", style.wrap);
    settings.Read("ellipsis", style.ellipsis);
    settings.Read("lineSpacing", style.lineSpacing);
}

void ReadPaint(const Data& settings, TextStyle& style) {
    if (const Data* gradient = settings.Find("gradient")) {
        if (gradient->Items().size() != 2)
            gradient->Fail("expected [top, bottom]");
        style.top = gradient->Items()[0].As<Color>();
        style.bottom = gradient->Items()[1].As<Color>();
    }
    settings.Read("outline", style.outline);
    settings.Read("outlineColor", style.outlineColor);
    settings.Read("shadow", style.shadow);
    settings.Read("shadowColor", style.shadowColor);
}

} // namespace

TextFacts Label::Measure() const {
    return MeasureText(Block());
}

void Label::Draw(Canvas& canvas) const {
    // GivenSize rather than Size, which could lay the text out just to learn whether it is in
    // view. A box without area can't be tested, so its text is drawn regardless; any other is
    // tested with one font size to spare on each side.
    const Rect box = Placed(GivenSize());
    const float spill = Style().size;
    if (!Text().empty() && (!box.HasArea() || canvas.Shows({box.min - spill, box.max + spill})))
        canvas.DrawText(Block(), Pivot());
}

void Label::Load(const Data& settings) {
    LoadAppearance(settings);
    SetSize(settings.Get("box", Vec2{0}));
    settings.Read("text", mBlock.text);
    // The pivot sets the default alignment, so this must come before ReadSetting, where `align`
    // may replace it.
    mBlock.style.align.x = Pivot().x;
    ReadSetting(settings, mBlock.style);
    ReadPaint(settings, mBlock.style);
    mFullSize = mBlock.style.size;
}

const TextBlock& Label::Block() const {
    mBlock.box = GivenSize();
    mBlock.language = GetWorld().Language();
    return mBlock;
}

} // namespace orlivane
