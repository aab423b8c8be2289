#pragma once

#include "engine/base/Workers.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextCache.h"

namespace orlivane {

class Object;
class Widget;
class World;

/// Turns the live widgets of a world into a draw list: by panel depth, then widget depth, then the order of
/// the tree. Each list builds on the patches of those before it, so one back end must be given them all.
///
/// Widgets that may draw on any thread do so on `helpers` threads besides the caller's, if any, and the list
/// comes out the same as if every widget had drawn in turn.
class Painter {
public:
    explicit Painter(int helpers = DefaultHelpers()) : mWorkers(helpers) {}

    /// As many as help in a frame drawn in software without taking every core from the drawing.
    static int DefaultHelpers();

    /// Good until the next call.
    const DrawList& Paint(const World& world);

private:
    /// What an object takes over from those above it.
    struct Context {
        Affine toScreen;
        Rect clip;
        float alpha = 1;
        int panelDepth = 0;
    };

    struct Item {
        const Widget* widget;
        Context context;
    };

    /// The two depths in one word, so that ranking compares two numbers rather than three.
    struct Rank {
        static Rank Of(int panelDepth, int depth, std::size_t item);

        std::uint64_t depths;
        std::size_t item;

        // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
        auto operator<=>(const Rank&) const = default; // NOLINT(modernize-use-nullptr)
    };

    /// What a stretch of the order laid aside: the quads, and where each widget's end.
    struct Run {
        std::vector<LaidQuad> quads;
        std::vector<std::size_t> ends;
    };

    static Color TintOf(const Widget& widget, const Context& context);

    void Collect(const Object& object, Context context);
    void LayAside(std::size_t run);

    /// The children that the walk has still to go into, for every object it is in.
    std::vector<const Object*> mChildren;
    std::vector<Item> mItems;
    std::vector<Rank> mOrder;
    std::vector<Run> mRuns;
    TextCache mTexts;
    DrawList mList;
    Workers mWorkers;
};

} // namespace orlivane
