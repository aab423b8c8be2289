#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlivane {

/// Pixels in rows from the top, each 0xAARRGGBB with the colour premultiplied by the alpha.
class Image {
public:
    /// No side is longer: every graphics card takes a texture of this size.
    static constexpr int kMaxSide = 4096;

    /// From the bytes of a PNG or JPEG file, which may come from anywhere. Nothing if they are neither, or
    /// are damaged, or the picture is too large.
    static std::optional<Image> Decode(std::string_view bytes);

    Image() = default;
    /// Transparent.
    Image(int width, int height)
        : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// The bytes in a row.
    int Pitch() const { return mWidth * 4; }
    std::uint32_t* Row(int y) { return mPixels.data() + static_cast<std::size_t>(y) * mWidth; }
    const std::uint32_t* Row(int y) const { return mPixels.data() + static_cast<std::size_t>(y) * mWidth; }

    /// Replaces the pixels from (x, y) on with `other`, which must fit.
    void Paste(const Image& other, int x, int y);
    /// A copy of a part, which must lie inside.
    Image Part(int x, int y, int width, int height) const;
    std::string EncodePng() const;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;
};

} // namespace orlivane
