#pragma once

#include "engine/base/Math.h"
#include "engine/render/Picture.h"

#include <array>
#include <span>

namespace orlivane {

struct Vertex {
    /// In screen space.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied red, green, blue and alpha. Light that only adds has alpha 0, so it needs no batch of
    /// its own.
    std::array<std::uint8_t, 4> color;

    bool operator==(const Vertex&) const = default;
};

/// Four corners, going round.
using Quad = std::array<Vertex, 4>;

Rect BoundsOf(const Quad& quad);

/// A quad drawn apart from the list, to be laid into it later in the order drawn.
struct LaidQuad {
    const Picture* picture;
    Quad quad;
};

/// One frame as plain data, for a back end to draw or a test to read.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        const Picture* picture = nullptr;
        Rect clip;
        /// Around all that the batch shows.
        Rect bounds;
        std::vector<Quad> quads;

        bool operator==(const Batch&) const = default;
    };

    /// New pixels for a part of a picture, to be put in before any batch is drawn.
    struct Patch {
        const Picture* picture = nullptr;
        int x = 0, y = 0;
        Image pixels;
    };

    void Clear();
    /// Lays a quad over all earlier ones, unless it is wholly outside `clip`.
    void Add(const Picture& picture, const Rect& clip, const Quad& quad);
    void Add(Patch patch) { mPatches.push_back(std::move(patch)); }

    std::span<const Batch> Batches() const { return {mBatches.data(), mUsed}; }
    std::span<const Patch> Patches() const { return mPatches; }

private:
    Batch& BatchFor(const Picture& picture, const Rect& clip, const Rect& bounds);

    // Those past mUsed are kept for their memory.
    std::vector<Batch> mBatches;
    std::size_t mUsed = 0;
    std::vector<Patch> mPatches;
};

} // namespace orlivane
