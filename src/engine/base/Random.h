#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace orlivane {

/// A SplitMix64 stream. The standard distributions differ between libraries; this gives the same numbers
/// everywhere, so that a seed replays a run.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = mState += kStride;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// Moves on just as a draw would, for a draw whose number would not be used.
    void Skip() { mState += kStride; }

    /// From `first` up to but without `end`; `first` if that leaves nothing.
    int Range(int first, int end) {
        const auto count = static_cast<std::uint64_t>(end > first ? end - first : 0);
        return first + static_cast<int>(((Next() >> 32) * count) >> 32);
    }

    /// From 0 up to but without 1.
    float Unit() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    float Between(float low, float high) { return low + (high - low) * Unit(); }

    Vec2 InsideUnitCircle() {
        while (true)
            if (const Vec2 point{Between(-1, 1), Between(-1, 1)}; glm::dot(point, point) <= 1)
                return point;
    }

private:
    static constexpr std::uint64_t kStride = 0x9e3779b97f4a7c15;

    std::uint64_t mState;
};

} // namespace orlivane
