#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <memory>

namespace orlivane {

class Display;
class World;

/// Draws worlds just as the window does, with no display. Keep one for many frames: it holds the loaded
/// pages.
///
///     WriteFile("shot.png", offscreen.Draw(world).EncodePng());
class Offscreen {
public:
    /// At zoom 1 a picture is 720 x 1280.
    explicit Offscreen(float zoom = 1);
    ~Offscreen();

    Image Draw(const World& world);
    /// As the window draws a frame: where it differs from the last drawn, and then only if enough does.
    Image DrawChanges(const World& world);
    /// Shows what was drawn, as the window does after each frame. Once frames have been seen to stay, each
    /// is drawn over the last; until then, and unless presented, through a canvas.
    void Present();
    /// A frame in two halves, for timing them apart, with nothing read back: the draw list of the world,
    /// good until the next call; then that list drawn as the window would, up to the last pixel, and
    /// whether it was. Present it after, as the window does.
    const DrawList& Paint(const World& world);
    bool Render(const World& world, const DrawList& list);

private:
    std::unique_ptr<Display> mDisplay;
};

} // namespace orlivane
