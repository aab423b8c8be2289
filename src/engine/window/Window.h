#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace orlivane {

class World;

/// The real window: resizable and letterboxed, with the sprite "AppIcon" for its icon.
class Window {
public:
    /// With bars of the margin colour where the window's shape differs from the screen's. A FatalError if
    /// there is no display.
    Window(const std::string& title, Color margin);
    ~Window();

    /// Feeds the world its input, steps it and draws it, until it quits or the window is closed. Without the
    /// focus, or minimised or hidden, the world is in the background; it is still stepped and drawn while
    /// the window can be seen, and not at all while it can't. Closing sends it to the background too.
    void Run(World& world);

private:
    class Loop;

    std::unique_ptr<Loop> mLoop;
};

} // namespace orlivane
