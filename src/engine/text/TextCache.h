#pragma once

#include "engine/render/Picture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/TextStyle.h"

#include <deque>
#include <optional>
#include <unordered_map>

namespace orlivane {

class DrawList;

/// Painted texts, side by side on a shared page so that they share draw calls. Nothing is taken out singly:
/// once old texts have pushed new ones onto a further page, the next frame starts afresh.
///
/// Figures change from frame to frame (a score counting up, a timer), and painting a text is slow, so they
/// are put together from glyphs painted once. Other texts are painted whole, which keeps a line of them one
/// quad.
class TextCache {
public:
    /// A picture laid over the text's box.
    struct Piece {
        SpriteFrame frame;
        /// As in PaintedText.
        Rect area;
    };

    struct Entry {
        /// From the lowest up.
        std::vector<Piece> pieces;
        Vec2 box;
    };

    void BeginFrame();
    /// A text that is new is painted, and its pixels go into `list` as a patch.
    const Entry& Get(const TextBlock& block, DrawList& list);

private:
    struct Hash {
        std::size_t operator()(const TextBlock& block) const { return std::hash<std::string>()(block.text); }
    };

    /// The next free place, in a row that is as high as the highest text in it.
    struct Cursor {
        std::size_t page = 0;
        int x = 0, y = 0, rowHeight = 0;
    };

    Entry Paint(const TextBlock& block, DrawList& list);
    std::optional<Entry> Compose(const TextBlock& block, DrawList& list);
    /// Finds room for an image, and sends its pixels there.
    SpriteFrame Place(Image image, DrawList& list);
    void MakeRoom(int width, int height);

    std::deque<Picture> mPages;
    std::unordered_map<TextBlock, Entry, Hash> mEntries;
    std::unordered_map<std::string, SpriteFrame> mGlyphs;
    Cursor mCursor;
    // The last page that the first frame after a fresh start needed. Starting afresh can't do better.
    std::size_t mLastNeededPage = 0;
    bool mStartedAfresh = false;
};

} // namespace orlivane
