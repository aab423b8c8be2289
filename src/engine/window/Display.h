#pragma once

#include "engine/base/Owned.h"
#include "engine/render/Painter.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>

namespace orlivane {

/// The SDL back end, behind both Window and Offscreen: a surface on which worlds are drawn, letterboxed.
/// Nothing outside this folder may include it.
class Display {
public:
    /// A window's size, from the room that the desktop leaves for windows where that is known.
    using Sizing = std::function<glm::ivec2(std::optional<glm::ivec2> room)>;

    /// A hidden window, through the first of the SDL video drivers in a list such as "x11,wayland" that
    /// works, centred in the desktop's room. A FatalError if none does. The first Display of a program
    /// settles the driver.
    Display(const char* drivers, const std::string& title, const Sizing& sizing);

    /// The colour of the bars beside or above the letterboxed screen; black unless told otherwise.
    void SetMargin(Color margin) { mMargin = margin; }

    SDL_Window* NativeWindow() const { return mWindow.get(); }
    /// From a place in the window, 0 to 1 from its upper left, to screen space.
    Vec2 ToScreen(Vec2 inWindow) const;

    /// Draws the world, but for a frame that would look just like the last one drawn, unless `evenIfSame`.
    /// Whether it drew.
    bool Draw(const World& world, bool evenIfSame = true);
    /// The two halves of Draw, for timing them apart: the world's draw list, good until the next call; and
    /// that list drawn.
    const DrawList& Paint(const World& world) { return mPainter.Paint(world); }
    bool Draw(const World& world, const DrawList& list, bool evenIfSame);
    /// Waits until everything drawn is on the surface.
    void Finish();
    void Present();
    /// What was drawn and not yet presented.
    Image ReadPixels() const;

private:
    /// A picture on the graphics card.
    struct Resident {
        Handle<const Picture> picture;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        /// How many more batches in a row must show it small; 0 once it has them.
        int batchesToMipmaps = 1;
        /// Every pixel is; a patched picture counts as see-through.
        bool opaque = false;
    };

    Vec2 PixelSize() const;
    Affine ScreenToPixels() const;
    void DrawBatch(const DrawList::Batch& batch, const Affine& toPixels);
    Resident& ResidentOf(const Picture& picture);
    Resident Upload(const Picture& picture) const;
    void DropPicturesNotIn(const DrawList& list);
    bool LooksAsLastDrawn(const DrawList& list) const;
    void RememberDrawn(const DrawList& list);

    Owned<SDL_Window, SDL_DestroyWindow> mWindow;
    Owned<SDL_Renderer, SDL_DestroyRenderer> mRenderer;
    Painter mPainter;
    std::map<const Picture*, Resident> mResidents;
    std::vector<SDL_Vertex> mVertices;
    std::string mScene;
    Color mMargin{0, 0, 0};
    /// What the last frame drawn showed, and at what size.
    std::vector<DrawList::Batch> mDrawn;
    Vec2 mDrawnSize{0};
};

} // namespace orlivane
