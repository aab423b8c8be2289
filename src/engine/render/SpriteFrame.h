#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace orlivane {

class Picture;

/// A rectangle of a picture.
struct SpriteFrame {
    std::string_view name;
    const Picture* picture = nullptr;
    /// Where the lower left and upper right corners lie in the picture, 0 to 1 from its upper left.
    Vec2 lowerLeft{0, 1}, upperRight{1, 0};
    /// The natural size, in UI units.
    Vec2 size{0};
    /// What keeps its size when the sprite is stretched: left and bottom, right and top.
    Vec2 lowBorder{0}, highBorder{0};
};

} // namespace orlivane
