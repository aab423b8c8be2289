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
    enum class Kind { Fixed, Patched };

    explicit Picture(std::function<Image()> load, Kind kind = Kind::Fixed)
        : mLoad(std::move(load)), mKind(kind) {}

    Image Load() const { return mLoad(); }
    /// Only the back end has the whole of a patched picture, so it can't be dropped and loaded again.
    bool IsPatched() const { return mKind == Kind::Patched; }

private:
    std::function<Image()> mLoad;
    Kind mKind;
};

} // namespace orlivane
