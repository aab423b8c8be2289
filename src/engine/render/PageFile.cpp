/*
 * Stores a page as consecutive compressed bands and hands them back one at a time. No index is
 * kept: reading finds each frame's end from the frame itself, so both directions must step by the
 * same band height.
 */
#include "engine/render/PageFile.h"

#include "engine/base/FatalError.h"
#include "engine/base/Files.h"

#include <zstd.h>

#include <algorithm>

namespace orlivane::page_file {

namespace {

constexpr int kBandHeight = 32;

std::size_t BytesOf(const Image& image) {
    return static_cast<std::size_t>(image.Pitch()) * image.Height();
}

} // namespace

void Write(const std::filesystem::path& file, const Image& page) {
    std::string bytes;
    // The last band takes what is left: a height of 70 gives bands of 32, 32 and 6 rows.
    for (int y = 0; y < page.Height(); y += kBandHeight) {
        const Image band = page.Part(0, y, page.Width(), std::min(kBandHeight, page.Height() - y));
        std::string frame(ZSTD_compressBound(BytesOf(band)), '\0');
        frame.resize(
            ZSTD_compress(frame.data(), frame.size(), band.Row(0), BytesOf(band), ZSTD_CLEVEL_DEFAULT));
        bytes += frame;
    }
    WriteFile(file, bytes);
}

void Read(const std::filesystem::path& file, int width, int height, const Picture::BandSink& sink) {
    const std::string bytes = ReadFile(file);
    std::string_view rest = bytes;
    // One buffer serves each full band, so its pixels are overwritten after the sink returns. If a
    // later band fails, the sink has already had the earlier ones.
    Image band(width, kBandHeight);
    for (int y = 0; y < height; y += kBandHeight) {
        if (height - y < kBandHeight)
            band = Image(width, height - y);
        const std::size_t length = ZSTD_findFrameCompressedSize(rest.data(), rest.size());
        if (ZSTD_isError(length) ||
            ZSTD_decompress(band.Row(0), BytesOf(band), rest.data(), length) != BytesOf(band))
            throw FatalError("{}: not a whole atlas page", file.string());
        rest.remove_prefix(length);
        sink(y, band);
    }
}

} // namespace orlivane::page_file
