#include "engine/render/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>

namespace orlivane {

namespace {

/// How far back a quad looks for a batch to join, and the largest batch that is searched quad by quad.
constexpr std::size_t kLookBack = 8;
constexpr std::size_t kSmallBatch = 24;

bool Overlaps(const DrawList::Batch& batch, const Rect& bounds) {
    const auto touches = [&](const Quad& quad) { return BoundsOf(quad).Intersection(bounds).HasArea(); };
    return batch.bounds.Intersection(bounds).HasArea() &&
           (batch.quads.size() > kSmallBatch || std::ranges::any_of(batch.quads, touches));
}

} // namespace

Rect BoundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
            glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
}

void DrawList::Clear() {
    mUsed = 0;
    mPatches.clear();
}

void DrawList::Add(const Picture& picture, const Rect& clip, const Quad& quad) {
    const Rect bounds = BoundsOf(quad).Intersection(clip);
    if (!bounds.HasArea())
        return;
    Batch& batch = BatchFor(picture, clip, bounds);
    batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
    batch.quads.push_back(quad);
}

/// A quad may sink below batches that it doesn't touch. So a row of buttons with captions is two calls.
DrawList::Batch& DrawList::BatchFor(const Picture& picture, const Rect& clip, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(mUsed, kLookBack); ++back) {
        Batch& batch = mBatches[mUsed - back];
        if (batch.picture == &picture && batch.clip == clip)
            return batch;
        if (Overlaps(batch, bounds))
            break;
    }
    if (mUsed == mBatches.size())
        mBatches.emplace_back();
    Batch& batch = mBatches[mUsed++];
    batch.picture = &picture;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.quads.clear();
    return batch;
}

} // namespace orlivane
