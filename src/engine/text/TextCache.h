#pragma once

#include "engine/render/Picture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/TextStyle.h"

#include <deque>
#include <unordered_map>

namespace orlivane {

class DrawList;

/// Painted texts, side by side on a shared page so that they share draw calls. Nothing is taken out singly:
/// once old texts have pushed new ones onto a further page, the next frame starts afresh.
class TextCache {
public:
    struct Entry {
        SpriteFrame frame;
        /// As in PaintedText.
        Rect area;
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

    void MakeRoom(int width, int height);

    std::deque<Picture> mPages;
    std::unordered_map<TextBlock, Entry, Hash> mEntries;
    Cursor mCursor;
    // The last page that the first frame after a fresh start needed. Starting afresh can't do better.
    std::size_t mLastNeededPage = 0;
    bool mStartedAfresh = false;
};

} // namespace orlivane
