/*
 * Looks a text up by all that decides its look, and on a miss composes it from glyphs or paints it
 * whole. Both ways end in Place, which moves one shared cursor over the pages. Entries are dropped
 * only in BeginFrame, so a reference from Get holds at least until then.
 */
#include "engine/text/TextCache.h"

#include "engine/render/DrawList.h"
#include "engine/text/Typesetter.h"

#include <algorithm>

namespace orlivane {

namespace {

/// The clear rim of a painting is left out, so that filtering never reaches what lies beside it.
constexpr float kRim = 1.f / kPixelsPerUnit;

} // namespace

void TextCache::BeginFrame() {
    // The cursor now shows what the frame after a fresh start needed, and must be read before the
    // flag is set anew. If that frame reached page 1, the limit becomes 1, and only reaching page
    // 2 starts afresh again, not every frame.
    if (mStartedAfresh)
        mLastNeededPage = mCursor.page;
    mStartedAfresh = mCursor.page > mLastNeededPage;
    if (mStartedAfresh) {
        mEntries.clear();
        mGlyphs.clear();
        mCursor = {};
    }
}

const TextCache::Entry& TextCache::Get(const TextBlock& block, DrawList& list) {
    if (const auto known = mEntries.find(block); known != mEntries.end())
        return known->second;
    std::optional<Entry> composed = IsFigures(block.text) ? Compose(block, list) : std::nullopt;
    return mEntries[block] = composed ? std::move(*composed) : Paint(block, list);
}

TextCache::Entry TextCache::Paint(const TextBlock& block, DrawList& list) {
    PaintedText text = PaintText(block);
    const SpriteFrame frame = Place(std::move(text.image), list);
    // One pixel comes off each side here, matching the pixel that Place leaves out of the frame;
    // change both together, or the text is stretched.
    return {{{frame, {text.area.min + kRim, text.area.max - kRim}}}, text.box};
}

std::optional<TextCache::Entry> TextCache::Compose(const TextBlock& block, DrawList& list) {
    std::optional<GlyphText> glyphs =
        SetGlyphs(block, [this](const std::string& key) { return !mGlyphs.contains(key); });
    if (!glyphs)
        return std::nullopt;
    Entry entry{.box = glyphs->box};
    for (GlyphPiece& piece : glyphs->pieces) {
        auto known = mGlyphs.find(piece.key);
        // A glyph that comes twice in the text is painted twice, and the second painting is not needed.
        if (known == mGlyphs.end())
            known = mGlyphs.emplace(piece.key, Place(std::move(piece.image), list)).first;
        // The corner is in pixels with y down, the area in units with y up. At 2 pixels a unit,
        // corner (4, 10), size (6, 8) and a box 20 high give (2, 11) to (5, 15), before the rim
        // comes off.
        const Vec2 low{piece.corner.x, piece.corner.y + piece.size.y};
        const Vec2 high{piece.corner.x + piece.size.x, piece.corner.y};
        const Vec2 flip{0, entry.box.y};
        const Rect area{Vec2{low.x, -low.y} / float{kPixelsPerUnit} + flip,
                        Vec2{high.x, -high.y} / float{kPixelsPerUnit} + flip};
        entry.pieces.push_back({known->second, {area.min + kRim, area.max - kRim}});
    }
    return entry;
}

SpriteFrame TextCache::Place(Image image, DrawList& list) {
    const int width = image.Width();
    const int height = image.Height();
    MakeRoom(width, height);
    const Picture& page = mPages[mCursor.page];
    const Vec2 corner{mCursor.x, mCursor.y};
    list.Add({&page, mCursor.x, mCursor.y, std::move(image)});
    mCursor.x += width;
    mCursor.rowHeight = std::max(mCursor.rowHeight, height);

    constexpr Vec2 kPageSize{kMaxTextSide};
    // Rows count down from the top, so the lower edge has the larger y: a 10 by 10 image at (0, 0)
    // spans (1, 9) to (9, 1) before the division.
    return {.picture = &page,
            .lowerLeft = (corner + Vec2{1, height - 1}) / kPageSize,
            .upperRight = (corner + Vec2{width - 1, 1}) / kPageSize};
}

void TextCache::MakeRoom(int width, int height) {
    if (mCursor.x + width > kMaxTextSide)
        mCursor = {mCursor.page, 0, mCursor.y + mCursor.rowHeight, 0};
    // Tested after the row break, which may itself have moved the cursor too far down.
    if (mCursor.y + height > kMaxTextSide)
        mCursor = {mCursor.page + 1};
    // Pages outlast a fresh start and are used again. Frames point at them, which a deque allows,
    // as growing at its end moves no element.
    if (mCursor.page == mPages.size())
        mPages.emplace_back(kMaxTextSide, kMaxTextSide);
}

} // namespace orlivane
