#pragma once

#include "engine/base/Owned.h"
#include "engine/render/FrameChanges.h"
#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <functional>
#include <limits>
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

    /// How much of a frame is drawn.
    enum class Redraw {
        /// All of it.
        Whole,
        /// What differs from what the screen shows, and nothing if too little does yet: a difference too
        /// slight to be seen waits until it has grown, and calm motion is drawn in steps.
        Changes,
    };

    /// Draws the world. Whether it drew.
    bool Draw(const World& world, Redraw redraw = Redraw::Whole);
    /// The two halves of Draw, for timing them apart: the world's draw list, good until the next call; and
    /// that list drawn.
    const DrawList& Paint(const World& world) { return mPainter.Paint(world); }
    bool Draw(const World& world, const DrawList& list, Redraw redraw);
    /// The player touched the screen, so what moves for a while is likely its answer, and is drawn in
    /// every frame.
    void Touched() { mFramesSinceTouch = 0; }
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

    /// The calls to OpenGL that SDL has none for.
    class Gl {
    public:
        /// Once there is a context.
        static Gl Load();

        bool CanCopy() const;
        /// What the framebuffer bound holds, into the window's, row for row.
        void CopyToWindow(glm::ivec2 size) const;

    private:
        void(APIENTRY* mBindFramebuffer)(GLenum, GLuint) = nullptr;
        void(APIENTRY* mBlitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                         GLenum) = nullptr;
        void(APIENTRY* mGetIntegerv)(GLenum, GLint*) = nullptr;
        GLboolean(APIENTRY* mIsEnabled)(GLenum) = nullptr;
        void(APIENTRY* mEnable)(GLenum) = nullptr;
        void(APIENTRY* mDisable)(GLenum) = nullptr;
    };

    /// Whether the window still holds the frame drawn once it has been presented, so that the next one can
    /// be drawn over it in part, as software GL's windows do. It is taken to, once a few frames that differ
    /// from the one before have been found there.
    class Probe {
    public:
        std::optional<bool> Keeps() const;
        /// Before the frame is presented.
        void Drawn(const Display& display);
        void Presented(const Display& display);

    private:
        static constexpr int kPassesNeeded = 3;

        std::vector<std::uint32_t> mBefore, mDrawn;
        bool mEverPresented = false;
        bool mAwaitsPresent = false;
        int mPassed = 0;
        bool mFailed = false;
    };

    Vec2 PixelSize() const;
    Affine ScreenToPixels() const;
    void UseMarginColour();
    bool ChangesToDraw(const DrawList& list, float pixelsPerUnit);
    void DrawWhole(const DrawList& list, const Affine& toPixels);
    bool DrawThroughCanvas(const DrawList& list, const Affine& toPixels, bool inPart);
    void DrawAreas(std::span<const DrawList::Batch> batches, const Affine& toPixels);
    std::vector<std::uint32_t> ReadSample() const;
    void DrawArea(std::span<const DrawList::Batch> batches, const Affine& toPixels, const Rect& area);
    bool PrepareBatch(const DrawList::Batch& batch, const Affine& toPixels);
    void DrawBatch(const DrawList::Batch& batch, const Affine& toPixels, const Rect& area,
                   const SDL_Rect& pixels);
    Resident& ResidentOf(const Picture& picture);
    Resident Upload(const Picture& picture) const;
    void DropPicturesNotIn(const DrawList& list);

    Owned<SDL_Window, SDL_DestroyWindow> mWindow;
    Owned<SDL_Renderer, SDL_DestroyRenderer> mRenderer;
    Gl mGl;
    Painter mPainter;
    std::map<const Picture*, Resident> mResidents;
    std::vector<SDL_Vertex> mVertices;
    std::string mScene;
    Color mMargin{0, 0, 0};
    /// What the screen shows, and at what size.
    FrameChanges mChanges;
    Vec2 mDrawnSize{0};
    Probe mProbe;
    /// Where the window doesn't keep its frames, a frame drawn in part is drawn here, over the last, and
    /// then copied to the window.
    Owned<SDL_Texture, SDL_DestroyTexture> mCanvas;
    /// Whether the canvas holds the last frame drawn, and how many frames in a row have changed in part or
    /// all over.
    bool mCanvasHoldsLast = false;
    int mFramesChangedInPart = 0;
    int mFramesChangedAllOver = 0;
    /// Frames offered since calm motion could last be drawn, and since every difference was.
    int mFramesSinceCalmFrame = 0;
    int mFramesSinceAllDrawn = 0;
    int mFramesSinceTouch = std::numeric_limits<int>::max() / 2;
};

} // namespace orlivane
