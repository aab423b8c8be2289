#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextCache.h"

namespace orlivane {

class Object;
class Widget;
class World;

/// Turns the live widgets of a world into a draw list: by panel depth, then widget depth, then the order of
/// the tree. Each list builds on the patches of those before it, so one back end must be given them all.
class Painter {
public:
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

    void Collect(const Object& object, Context context);

    /// The children that the walk has still to go into, for every object it is in.
    std::vector<const Object*> mChildren;
    std::vector<Item> mItems;
    std::vector<Rank> mOrder;
    TextCache mTexts;
    DrawList mList;
};

} // namespace orlivane
