#pragma once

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

private:
    std::unique_ptr<Display> mDisplay;
};

} // namespace orlivane
