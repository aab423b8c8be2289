#include "engine/text/TextCache.h"

#include "engine/render/DrawList.h"
#include "engine/text/Typesetter.h"

namespace orlivane {

void TextCache::BeginFrame() {
    if (mStartedAfresh)
        mLastNeededPage = mCursor.page;
    mStartedAfresh = mCursor.page > mLastNeededPage;
    if (mStartedAfresh) {
        mEntries.clear();
        mCursor = {};
    }
}

const TextCache::Entry& TextCache::Get(const TextBlock& block, DrawList& list) {
    if (const auto known = mEntries.find(block); known != mEntries.end())
        return known->second;

    PaintedText text = PaintText(block);
    const int width = text.image.Width();
    const int height = text.image.Height();
    MakeRoom(width, height);
    const Picture& page = mPages[mCursor.page];
    const Vec2 corner{mCursor.x, mCursor.y};
    list.Add({&page, mCursor.x, mCursor.y, std::move(text.image)});
    mCursor.x += width;
    mCursor.rowHeight = std::max(mCursor.rowHeight, height);

    // The clear rim is left out, so that filtering never reaches what lies beside it.
    constexpr float kRim = 1.f / kPixelsPerUnit;
    constexpr Vec2 kPageSize{kMaxTextSide};
    const SpriteFrame frame{.picture = &page,
                            .lowerLeft = (corner + Vec2{1, height - 1}) / kPageSize,
                            .upperRight = (corner + Vec2{width - 1, 1}) / kPageSize};
    return mEntries[block] = {frame, {text.area.min + kRim, text.area.max - kRim}, text.box};
}

void TextCache::MakeRoom(int width, int height) {
    if (mCursor.x + width > kMaxTextSide)
        mCursor = {mCursor.page, 0, mCursor.y + mCursor.rowHeight, 0};
    if (mCursor.y + height > kMaxTextSide)
        mCursor = {mCursor.page + 1};
    if (mCursor.page == mPages.size())
        mPages.emplace_back(kMaxTextSide, kMaxTextSide);
}

} // namespace orlivane
