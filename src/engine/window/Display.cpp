#include "engine/window/Display.h"

#include "engine/base/FatalError.h"
#include "engine/base/Screen.h"
#include "engine/scene/World.h"

#include <SDL_opengl.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace orlivane {

namespace {

/// A picture that came in at full size must stay small this long, which a popup springing open does not.
constexpr int kBatchesBeforeMipmaps = 30;
/// A frame that changes over more of the screen than this is drawn whole, which costs less than drawing each
/// area in turn; and where it would be drawn into the canvas, it is drawn straight into the window, which
/// saves copying a canvas that would be drawn nearly all over.
constexpr float kMostShareDrawnInPart = 0.7f;
constexpr float kMostShareDrawnInPartOfCanvas = 0.6f;
/// The canvas costs a copy of the whole screen in each frame, so it is taken up only once frames that change
/// in part have come a few times in a row, and a cascade's quieter frames don't pay for it.
constexpr int kFramesInPartBeforeCanvas = 6;
/// Calm motion is drawn at most every few frames, and a difference too slight to be seen at least every
/// so many, so that what stops a little short of where it was drawn doesn't stay there.
constexpr int kFramesPerCalmFrame = 5;
constexpr int kFramesBetweenAllDrawn = 30;
/// For so long after a touch, calm motion is drawn in every frame. A fling of the stage list glides to a
/// stop in under two seconds.
constexpr int kFramesLivelyAfterTouch = 120;

template <class T>
T* Require(T* made, std::string_view what) {
    if (!made)
        throw FatalError("cannot make {}: {}", what, SDL_GetError());
    return made;
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect Rounded(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.min);
    const glm::ivec2 max = glm::round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Put(SDL_Texture* texture, int x, int y, const Image& pixels) {
    const SDL_Rect area{x, y, pixels.Width(), pixels.Height()};
    SDL_UpdateTexture(texture, &area, pixels.Row(0), pixels.Pitch());
}

float AreaOf(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

/// Whether a batch mostly shows its picture so small that plain filtering would make it ragged. Mipmaps cost
/// a third more memory, and are slow to make with no graphics card, so a few dwindling sparks don't count.
bool NeedsMipmaps(const DrawList::Batch& batch, const Affine& toPixels) {
    constexpr float kMostTexelsPerPixel = 8;
    constexpr float kNoticeableArea = 96 * 96;
    const float texels = static_cast<float>(batch.picture->Width() * batch.picture->Height());
    const float scale = AreaOf(toPixels.x, toPixels.y);
    float all = 0;
    float shrunk = 0;
    for (const auto& [a, b, c, d] : batch.quads) {
        const float pixels = AreaOf(b.position - a.position, d.position - a.position) * scale;
        all += pixels;
        if (AreaOf(b.uv - a.uv, d.uv - a.uv) * texels > pixels * kMostTexelsPerPixel)
            shrunk += pixels;
    }
    return shrunk > std::max(kNoticeableArea, all / 2);
}

/// Keeps a sprite smooth when it is shown far below its size. SDL has no call for this, so it goes to OpenGL.
bool AddMipmaps(SDL_Texture* texture) {
    constexpr float kLevels = 2;    // as far as the atlases' edge bleed reaches
    constexpr float kBias = -0.95f; // plain filtering is sharper, and good to nearly a third of the size
    const auto generate =
        reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return false;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
    return true;
}

} // namespace

Display::Gl Display::Gl::Load() {
    const auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    Gl gl;
    gl.mBindFramebuffer = reinterpret_cast<decltype(mBindFramebuffer)>(get("glBindFramebuffer"));
    gl.mBlitFramebuffer = reinterpret_cast<decltype(mBlitFramebuffer)>(get("glBlitFramebuffer"));
    gl.mGetIntegerv = reinterpret_cast<decltype(mGetIntegerv)>(get("glGetIntegerv"));
    gl.mIsEnabled = reinterpret_cast<decltype(mIsEnabled)>(get("glIsEnabled"));
    gl.mEnable = reinterpret_cast<decltype(mEnable)>(get("glEnable"));
    gl.mDisable = reinterpret_cast<decltype(mDisable)>(get("glDisable"));
    return gl;
}

bool Display::Gl::CanCopy() const {
    return mBindFramebuffer && mBlitFramebuffer && mGetIntegerv && mIsEnabled && mEnable && mDisable;
}

/// From the framebuffer bound, with SDL's state left as it was: SDL doesn't know the calls were made.
void Display::Gl::CopyToWindow(glm::ivec2 size) const {
    GLint from = 0;
    mGetIntegerv(GL_FRAMEBUFFER_BINDING, &from);
    const bool clipped = mIsEnabled(GL_SCISSOR_TEST);
    if (clipped)
        mDisable(GL_SCISSOR_TEST);
    mBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    mBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    mBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    mBindFramebuffer(GL_FRAMEBUFFER, from);
    if (clipped)
        mEnable(GL_SCISSOR_TEST);
}

namespace {

/// Once for the whole program, and never undone: a graphics driver that is unloaded leaks its memory.
void StartVideo(const char* drivers) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalError("there is no display to open a window on ({})", SDL_GetError());
    SDL_GL_LoadLibrary(nullptr); // if this fails, so does the window, with the reason
}

} // namespace

/// The window is made at its size, never resized before its first frame: software GL keeps drawing into a
/// surface of the old size until a frame has been presented, and the first frame would show cut.
Display::Display(const char* drivers, const std::string& title, const Sizing& sizing) {
    StartVideo(drivers);
    SDL_Rect room;
    const bool knowsRoom = SDL_GetDisplayUsableBounds(0, &room) == 0;
    const glm::ivec2 size = sizing(knowsRoom ? std::optional(glm::ivec2{room.w, room.h}) : std::nullopt);
    const glm::ivec2 corner = knowsRoom ? glm::ivec2{room.x, room.y} + (glm::ivec2{room.w, room.h} - size) / 2
                                        : glm::ivec2{SDL_WINDOWPOS_CENTERED};
    constexpr Uint32 kFlags =
        SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    mWindow.reset(
        Require(SDL_CreateWindow(title.c_str(), corner.x, corner.y, size.x, size.y, kFlags), "a window"));
    mRenderer.reset(
        Require(SDL_CreateRenderer(mWindow.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                "an OpenGL renderer"));
    mGl = Gl::Load();
}

Vec2 Display::ToScreen(Vec2 inWindow) const {
    return ScreenToPixels().Inverse() * (inWindow * PixelSize());
}

bool Display::Draw(const World& world, Redraw redraw) {
    return Draw(world, Paint(world), redraw);
}

bool Display::Draw(const World& world, const DrawList& list, Redraw redraw) {
    // A picture that is gone may come back at the same address with other pixels.
    const bool lostPictures =
        std::erase_if(mResidents, [](const auto& entry) { return !entry.second.picture; });
    if (std::exchange(mScene, world.SceneName()) != world.SceneName())
        DropPicturesNotIn(list);
    const Affine toPixels = ScreenToPixels();
    if (lostPictures || !list.Patches().empty() || PixelSize() != mDrawnSize)
        redraw = Redraw::Whole;
    if (redraw != Redraw::Whole && !ChangesToDraw(list, glm::length(toPixels.x)))
        return false;
    mDrawnSize = PixelSize();
    if (redraw == Redraw::Whole)
        mFramesSinceCalmFrame = mFramesSinceAllDrawn = 0;

    for (const DrawList::Patch& patch : list.Patches())
        Put(ResidentOf(*patch.picture).texture.get(), patch.x, patch.y, patch.pixels);
    bool looksNew = false;
    for (const DrawList::Batch& batch : list.Batches())
        looksNew = PrepareBatch(batch, toPixels) || looksNew;
    // A window that keeps its frame is drawn over in part; any other, through the canvas.
    const bool keeps = mProbe.Keeps().value_or(false);
    const bool inPart = redraw != Redraw::Whole && !looksNew &&
                        mChanges.Share() <= (keeps ? kMostShareDrawnInPart : kMostShareDrawnInPartOfCanvas);
    bool drawnInPart = keeps && inPart;
    if (drawnInPart)
        DrawAreas(mChanges.DrawInAreas(list.Batches()), toPixels);
    else if (keeps)
        DrawWhole(list, toPixels);
    else
        drawnInPart = DrawThroughCanvas(list, toPixels, inPart);
    if (!drawnInPart)
        mChanges.DrawnWhole(list.Batches());
    if (!keeps)
        mProbe.Drawn(*this);
    return true;
}

/// Whether the list differs from what the screen shows so as to be drawn now, with the differences in
/// mChanges.
bool Display::ChangesToDraw(const DrawList& list, float pixelsPerUnit) {
    using enum FrameChanges::Pace;
    const bool allNow = ++mFramesSinceAllDrawn >= kFramesBetweenAllDrawn;
    const bool calm = ++mFramesSinceCalmFrame >= kFramesPerCalmFrame;
    const bool touched = ++mFramesSinceTouch <= kFramesLivelyAfterTouch;
    mChanges.Compare(list.Batches(), pixelsPerUnit,
                     allNow    ? AllNow
                     : touched ? EveryFrame
                     : calm    ? CalmFrame
                               : Between);
    if (!mChanges.Any())
        return false;
    if (calm || allNow)
        mFramesSinceCalmFrame = 0;
    if (allNow)
        mFramesSinceAllDrawn = 0;
    return true;
}

void Display::DrawWhole(const DrawList& list, const Affine& toPixels) {
    UseMarginColour();
    SDL_RenderClear(mRenderer.get());
    const SDL_Rect all = Rounded({Vec2{0}, PixelSize()});
    for (const DrawList::Batch& batch : list.Batches())
        DrawBatch(batch, toPixels, {Vec2{0}, screen::kSize}, all);
}

/// Frames that change in part are drawn into the canvas, over the last, and so is one that changes all
/// over between them. A run of frames that change all over, as a cascade does, is drawn straight into the
/// window, and the canvas is taken up again once the screen has changed in part for a few frames in a row.
/// Whether it drew the changes only.
bool Display::DrawThroughCanvas(const DrawList& list, const Affine& toPixels, bool inPart) {
    inPart = inPart && mGl.CanCopy();
    mFramesChangedInPart = inPart ? mFramesChangedInPart + 1 : 0;
    mFramesChangedAllOver = inPart ? 0 : mFramesChangedAllOver + 1;
    if (!mGl.CanCopy() ||
        (mCanvasHoldsLast ? mFramesChangedAllOver >= 2 : mFramesChangedInPart < kFramesInPartBeforeCanvas)) {
        DrawWhole(list, toPixels);
        mCanvasHoldsLast = false;
        return false;
    }
    const glm::ivec2 size = PixelSize();
    glm::ivec2 made{0};
    if (mCanvas)
        SDL_QueryTexture(mCanvas.get(), nullptr, nullptr, &made.x, &made.y);
    if (made != size) {
        mCanvas.reset(Require(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                              "a canvas"));
        mCanvasHoldsLast = false;
    }
    // The canvas is drawn upside down, as the window holds its rows, so that a plain copy of its rows puts
    // it right, which costs software GL less than drawing it over the window as a picture.
    const Affine toCanvas = Affine{{1, 0}, {0, -1}, {0, static_cast<float>(size.y)}} * toPixels;
    const bool holdsLast = std::exchange(mCanvasHoldsLast, true);
    inPart = inPart && holdsLast;
    SDL_SetRenderTarget(mRenderer.get(), mCanvas.get());
    if (inPart)
        DrawAreas(mChanges.DrawInAreas(list.Batches()), toCanvas);
    else
        DrawWhole(list, toCanvas);
    SDL_RenderFlush(mRenderer.get());
    mGl.CopyToWindow(size);
    SDL_SetRenderTarget(mRenderer.get(), nullptr);
    return inPart;
}

void Display::DrawAreas(std::span<const DrawList::Batch> batches, const Affine& toPixels) {
    for (const Rect& area : mChanges.Areas())
        DrawArea(batches, toPixels, area);
}

/// Each area is cleared to the margins' colour first, as the whole screen is.
void Display::DrawArea(std::span<const DrawList::Batch> batches, const Affine& toPixels, const Rect& area) {
    const Rect bounds = toPixels.Bounds(area);
    const glm::ivec2 min = glm::max(glm::floor(bounds.min), Vec2{0});
    const glm::ivec2 max = glm::min(glm::ceil(bounds.max), PixelSize());
    const SDL_Rect pixels{min.x, min.y, max.x - min.x, max.y - min.y};
    if (pixels.w <= 0 || pixels.h <= 0)
        return;
    SDL_RenderSetClipRect(mRenderer.get(), &pixels);
    SDL_SetRenderDrawBlendMode(mRenderer.get(), SDL_BLENDMODE_NONE);
    UseMarginColour();
    SDL_RenderFillRect(mRenderer.get(), &pixels);
    for (const DrawList::Batch& batch : batches) {
        if (batch.bounds.Intersection(area).HasArea())
            DrawBatch(batch, toPixels, area, pixels);
    }
}

void Display::UseMarginColour() {
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    SDL_SetRenderDrawColor(mRenderer.get(), channel(mMargin.r), channel(mMargin.g), channel(mMargin.b),
                           SDL_ALPHA_OPAQUE);
}

void Display::Present() {
    SDL_RenderPresent(mRenderer.get());
    mProbe.Presented(*this);
}

/// The middle of the window, where frames differ most.
std::vector<std::uint32_t> Display::ReadSample() const {
    constexpr int kSide = 32;
    const glm::ivec2 size = PixelSize();
    const SDL_Rect rect{std::max(size.x / 2 - kSide / 2, 0), std::max(size.y / 2 - kSide / 2, 0),
                        std::min(kSide, size.x), std::min(kSide, size.y)};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rect.w * rect.h));
    if (SDL_RenderReadPixels(mRenderer.get(), &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), rect.w * 4) !=
        0)
        pixels.clear();
    return pixels;
}

std::optional<bool> Display::Probe::Keeps() const {
    if (mPassed >= kPassesNeeded)
        return true;
    if (mFailed)
        return false;
    return std::nullopt;
}

/// A display that is never presented, as one that only takes pictures, is never read.
void Display::Probe::Drawn(const Display& display) {
    if (Keeps() || !mEverPresented)
        return;
    mDrawn = display.ReadSample();
    mAwaitsPresent = mDrawn != mBefore && !mDrawn.empty();
    if (!mAwaitsPresent)
        mBefore = mDrawn;
}

/// A window that shows its frames in turns from two or more surfaces would now hold a frame drawn before.
void Display::Probe::Presented(const Display& display) {
    mEverPresented = true;
    if (!std::exchange(mAwaitsPresent, false))
        return;
    if (display.ReadSample() == mDrawn)
        ++mPassed;
    else
        mFailed = true;
    mBefore = std::move(mDrawn);
}

void Display::Finish() {
    SDL_RenderFlush(mRenderer.get());
    if (const auto finish = reinterpret_cast<decltype(&glFinish)>(SDL_GL_GetProcAddress("glFinish")))
        finish();
}

Image Display::ReadPixels() const {
    const glm::ivec2 size = PixelSize();
    Image image(size.x, size.y);
    if (SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, image.Row(0),
                             image.Pitch()) != 0)
        throw FatalError("cannot read the picture back: {}", SDL_GetError());
    return image;
}

Vec2 Display::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(mRenderer.get(), &size.x, &size.y);
    return size;
}

Affine Display::ScreenToPixels() const {
    const Vec2 pixels = PixelSize();
    const float scale = std::min(pixels.x / screen::kWidth, pixels.y / screen::kHeight);
    const Vec2 margin = glm::floor((pixels - screen::kSize * scale) / 2.f + 0.5f);
    return Affine::From({margin.x, pixels.y - margin.y}, 0, {scale, -scale});
}

/// Whether the picture of a batch is to look different from now on.
bool Display::PrepareBatch(const DrawList::Batch& batch, const Affine& toPixels) {
    Resident& resident = ResidentOf(*batch.picture);
    if (resident.batchesToMipmaps == 0 || batch.picture->IsPatched())
        return false;
    if (!NeedsMipmaps(batch, toPixels))
        resident.batchesToMipmaps = kBatchesBeforeMipmaps;
    else if (--resident.batchesToMipmaps == 0)
        return AddMipmaps(resident.texture.get());
    return false;
}

/// The quads of a batch that reach into an area of screen space, drawn no further than its pixels.
void Display::DrawBatch(const DrawList::Batch& batch, const Affine& toPixels, const Rect& area,
                        const SDL_Rect& pixels) {
    Resident& resident = ResidentOf(*batch.picture);
    // Where an opaque picture is drawn with no see-through colour, blending would give the same pixels as
    // covering, and software GL then needs not read what lies below.
    bool covers = resident.opaque;
    const bool wholly = area.Intersection(batch.bounds) == batch.bounds;
    mVertices.clear();
    for (const Quad& quad : batch.quads) {
        if (!wholly && !BoundsOf(quad).Intersection(area).HasArea())
            continue;
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, uv, color] = quad[corner];
            const Vec2 at = toPixels * position;
            mVertices.push_back({{at.x, at.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
            covers = covers && color[3] == 0xff;
        }
    }
    SDL_Texture* texture = resident.texture.get();
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    SDL_Rect clip = Rounded(toPixels.Bounds(batch.clip));
    if (!SDL_IntersectRect(&clip, &pixels, &clip))
        return;
    SDL_RenderSetClipRect(mRenderer.get(), &clip);
    SDL_RenderGeometry(mRenderer.get(), texture, mVertices.data(), static_cast<int>(mVertices.size()),
                       nullptr, 0);
}

Display::Resident& Display::ResidentOf(const Picture& picture) {
    Resident& resident = mResidents[&picture];
    if (!resident.texture)
        resident = Upload(picture);
    return resident;
}

Display::Resident Display::Upload(const Picture& picture) const {
    Resident resident{
        picture, Owned<SDL_Texture, SDL_DestroyTexture>(
                     Require(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height()),
                             "a texture"))};
    if (picture.IsPatched())
        return resident;
    resident.opaque = true;
    picture.Read([&](int y, const Image& band) {
        Put(resident.texture.get(), 0, y, band);
        for (int row = 0; row < band.Height() && resident.opaque; ++row)
            resident.opaque = std::all_of(band.Row(row), band.Row(row) + band.Width(),
                                          [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    });
    return resident;
}

void Display::DropPicturesNotIn(const DrawList& list) {
    std::erase_if(mResidents, [&](const auto& entry) {
        return !entry.first->IsPatched() &&
               std::ranges::count(list.Batches(), entry.first, &DrawList::Batch::picture) == 0;
    });
}

} // namespace orlivane
