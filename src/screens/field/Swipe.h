#pragma once

#include "engine/base/Math.h"

namespace orlivane {

class BlockData;
enum class Direction;

/// Turns a drag on a block into at most one swap.
class Swipe {
public:
    void Begin(BlockData& block);
    void Move(Vec2 delta);
    void End() { mBlock = nullptr; }
    /// A drag is held that has not yet asked for its swap.
    bool IsHeld() const { return mBlock != nullptr; }

private:
    BlockData* mBlock = nullptr;
    Vec2 mDragDelta{0};
    Direction mDragDir{};
};

} // namespace orlivane
