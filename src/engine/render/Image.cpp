/*
 * Turns PNG or JPEG bytes into premultiplied pixels, copies blocks of rows between images, and
 * writes an image back out as PNG. Decoding checks the size in the header first, then lets
 * SDL_image unpack, converts to one 32-bit layout, and premultiplies last. The images hold that
 * premultiplied form from then on, which is also what cairo expects when encoding.
 */
#include "engine/render/Image.h"

#include "engine/base/Owned.h"

#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>

namespace orlivane {

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

/// Whether the width and the height, which stand together at `at`, are there and within the limit.
bool SidesFit(std::string_view bytes, std::size_t at, std::size_t bytesEach) {
    return at + 2 * bytesEach <= bytes.size() && BigEndian(bytes.substr(at, bytesEach)) <= Image::kMaxSide &&
           BigEndian(bytes.substr(at + bytesEach, bytesEach)) <= Image::kMaxSide;
}

// SidesFit comes first because it proves that at least 24 bytes are there, so the substr at 12
// can't throw.
bool PngFits(std::string_view bytes) {
    return SidesFit(bytes, 16, 4) && bytes.substr(12, 4) == "IHDR";
}

/// Walks the segments as far as the frame header.
bool JpegFits(std::string_view bytes) {
    // Starts after the two-byte start marker. A segment's length counts its own two bytes but not
    // the marker, hence the extra 2 in each step.
    for (std::size_t at = 2; at + 4 <= bytes.size(); at += 2 + BigEndian(bytes.substr(at + 2, 2))) {
        const std::uint32_t marker = BigEndian(bytes.substr(at, 2));
        // The sides follow the marker, the length and one byte of sample precision: for a header
        // at 20, they are read from 25.
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return SidesFit(bytes, at + 5, 2);
        const bool isTableOrNote = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
        if (!isTableOrNote)
            return false;
    }
    return false;
}

/// Only these two decoders ever see outside input. They make room for whatever size a header claims, so that
/// is checked first.
Surface Load(std::string_view bytes) {
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream)
        return nullptr;
    if (IMG_isPNG(stream.get()) && PngFits(bytes))
        return Surface(IMG_LoadPNG_RW(stream.get()));
    return Surface(JpegFits(bytes) && IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get()) : nullptr);
}

// Adding 127 before dividing rounds to the nearest level: a channel of 3 at alpha 128 gives (384 +
// 127) / 255 = 2, where plain division would give 1.
std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 0xff)
        return alpha ? pixel : 0;
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

cairo_status_t Append(void* bytes, const unsigned char* more, unsigned length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(more), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<Image> Image::Decode(std::string_view bytes) {
    const Surface source = Load(bytes);
    if (!source)
        return std::nullopt;

    Image image(source->w, source->h);
    // The target borrows the image's own memory, so the blit writes straight into it.
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(image.Row(0), image.mWidth, image.mHeight, 32,
                                                            image.Pitch(), SDL_PIXELFORMAT_ARGB8888));
    // Without this, a source with alpha would be blended onto the transparent pixels instead of
    // copied with its alpha.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, target.get(), nullptr) != 0)
        return std::nullopt;
    std::ranges::transform(image.mPixels, image.mPixels.begin(), [](auto p) { return Premultiplied(p); });
    return image;
}

void Image::Paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.mHeight; ++row)
        std::copy_n(other.Row(row), other.mWidth, Row(y + row) + x);
}

Image Image::Part(int x, int y, int width, int height) const {
    Image part(width, height);
    for (int row = 0; row < height; ++row)
        std::copy_n(Row(y + row) + x, width, part.Row(row));
    return part;
}

std::string Image::EncodePng() const {
    // The cast only satisfies cairo's signature; writing the PNG just reads the pixels.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(Row(0)));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, mWidth, mHeight, Pitch()));
    std::string bytes;
    cairo_surface_write_to_png_stream(surface.get(), Append, &bytes);
    return bytes;
}

} // namespace orlivane
