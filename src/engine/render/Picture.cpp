/*
 * Cuts a rectangle out of a picture by reading it band by band and copying the rows that overlap
 * it.
 */
#include "engine/render/Picture.h"

#include <algorithm>

namespace orlivane {

Image Picture::Part(int x, int y, int width, int height) const {
    Image part(width, height);
    Read([&](int top, const Image& band) {
        for (int row = std::max(y, top); row < std::min(y + height, top + band.Height()); ++row)
            std::copy_n(band.Row(row - top) + x, width, part.Row(row - y));
    });
    return part;
}

} // namespace orlivane
