#pragma once

#include "engine/base/Handle.h"
#include "engine/render/Image.h"

#include <functional>

namespace orlivane {

/// Art and text are made with this many pixels to a UI unit: enough for a HiDPI screen, and on a plain one
/// every screen pixel is the mean of four, so that nothing blurs or shimmers as it moves.
inline constexpr int kPixelsPerUnit = 2;

/// Something to draw from: an atlas page, a page of texts, a downloaded image. It gives its pixels only when
/// a back end first needs them, and the back end's copy goes when it does.
class Picture final : public Tracked {
public:
    /// Takes whole rows, from row `y` on.
    using BandSink = std::function<void(int y, const Image& band)>;
    using Source = std::function<void(const BandSink&)>;

    /// With no source, its pixels come as the patches of draw lists.
    Picture(int width, int height, Source source = {})
        : mWidth(width), mHeight(height), mSource(std::move(source)) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// Only the back end has the whole of a patched picture, so it can't be dropped and read again.
    bool IsPatched() const { return !mSource; }

    void Read(const BandSink& sink) const { mSource(sink); }
    /// Reads a part, which must lie inside.
    Image Part(int x, int y, int width, int height) const;

private:
    int mWidth;
    int mHeight;
    Source mSource;
};

} // namespace orlivane
