/*
 * Hands each call to a Display on SDL's "offscreen" driver, so pictures come from the window's own
 * drawing code.
 */
#include "engine/window/Offscreen.h"

#include "engine/base/Screen.h"
#include "engine/window/Display.h"

#include <glm/common.hpp>

namespace orlivane {

Offscreen::Offscreen(float zoom) {
    // Nobody reads events here, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const glm::ivec2 size = glm::round(screen::kSize * zoom);
    // The desktop's room is ignored: zoom alone sets the size, 0.5 giving 360 x 640.
    mDisplay = std::make_unique<Display>("offscreen", "", [size](auto) { return size; });
}

// Defined here because unique_ptr needs the complete Display to delete it.
Offscreen::~Offscreen() = default;

Image Offscreen::Draw(const World& world) {
    mDisplay->Draw(world);
    return mDisplay->ReadPixels();
}

Image Offscreen::DrawChanges(const World& world) {
    mDisplay->Draw(world, Display::Redraw::Changes);
    return mDisplay->ReadPixels();
}

const DrawList& Offscreen::Paint(const World& world) {
    return mDisplay->Paint(world);
}

void Offscreen::Present() {
    mDisplay->Present();
}

bool Offscreen::Render(const World& world, const DrawList& list) {
    if (!mDisplay->Draw(world, list, Display::Redraw::Changes))
        return false;
    // Without this wait, a caller's timing could miss drawing still under way.
    mDisplay->Finish();
    return true;
}

} // namespace orlivane
