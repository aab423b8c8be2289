#pragma once

#include <cstdint>

namespace orlivane {

/// The special kind of a block.
enum class SBlockType : std::int8_t {
    None = 0,
    VLine = 1,
    HLine = 2,
    Bomb = 3,
    Count = 4,
    ColorBomb = 5,
    Fish = 6,
    Empty = 7,
};

} // namespace orlivane
