#pragma once

#include "engine/render/Image.h"

#include <array>
#include <filesystem>

namespace orlivane {

/// One sprite of a sheet. Lengths are in UI units.
struct SheetSprite {
    std::string id;
    std::string name;
    /// "file:line"
    std::string origin;
    float x = 0, y = 0, width = 0, height = 0;
    /// Left, top, right, bottom.
    std::array<float, 4> slice{};
};

/// An SVG file in which each `<svg>` directly inside the root is a sprite. Any fault in it is a FatalError.
class Sheet {
public:
    explicit Sheet(const std::filesystem::path& file);

    const std::vector<SheetSprite>& Sprites() const { return mSprites; }
    Image Render(const SheetSprite& sprite) const;

private:
    std::string mText;
    std::vector<SheetSprite> mSprites;
};

/// A length in UI units as whole pixels of an atlas.
int ToPixels(float units);

} // namespace orlivane
