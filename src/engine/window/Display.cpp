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
void AddMipmaps(SDL_Texture* texture) {
    constexpr float kLevels = 2;    // as far as the atlases' edge bleed reaches
    constexpr float kBias = -0.95f; // plain filtering is sharper, and good to nearly a third of the size
    const auto generate =
        reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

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
}

Vec2 Display::ToScreen(Vec2 inWindow) const {
    return ScreenToPixels().Inverse() * (inWindow * PixelSize());
}

bool Display::Draw(const World& world, bool evenIfSame) {
    return Draw(world, Paint(world), evenIfSame);
}

bool Display::Draw(const World& world, const DrawList& list, bool evenIfSame) {
    // A picture that is gone may come back at the same address with other pixels.
    const bool lostPictures =
        std::erase_if(mResidents, [](const auto& entry) { return !entry.second.picture; });
    if (std::exchange(mScene, world.SceneName()) != world.SceneName())
        DropPicturesNotIn(list);
    if (!evenIfSame && !lostPictures && LooksAsLastDrawn(list))
        return false;
    RememberDrawn(list);

    for (const DrawList::Patch& patch : list.Patches())
        Put(ResidentOf(*patch.picture).texture.get(), patch.x, patch.y, patch.pixels);
    const auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    SDL_SetRenderDrawColor(mRenderer.get(), channel(mMargin.r), channel(mMargin.g), channel(mMargin.b),
                           SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mRenderer.get());
    const Affine toPixels = ScreenToPixels();
    for (const DrawList::Batch& batch : list.Batches())
        DrawBatch(batch, toPixels);
    return true;
}

void Display::Present() {
    SDL_RenderPresent(mRenderer.get());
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

void Display::DrawBatch(const DrawList::Batch& batch, const Affine& toPixels) {
    mVertices.clear();
    for (const Quad& quad : batch.quads) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, uv, color] = quad[corner];
            const Vec2 at = toPixels * position;
            mVertices.push_back({{at.x, at.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
        }
    }
    Resident& resident = ResidentOf(*batch.picture);
    SDL_Texture* texture = resident.texture.get();
    if (resident.batchesToMipmaps > 0 && !batch.picture->IsPatched()) {
        if (!NeedsMipmaps(batch, toPixels))
            resident.batchesToMipmaps = kBatchesBeforeMipmaps;
        else if (--resident.batchesToMipmaps == 0)
            AddMipmaps(texture);
    }
    // Where an opaque picture is drawn with no see-through colour, blending would give the same pixels as
    // covering, and software GL then needs not read what lies below.
    const bool covers =
        resident.opaque && std::ranges::all_of(batch.quads, [](const Quad& quad) {
            return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 0xff; });
        });
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    const SDL_Rect clip = Rounded(toPixels.Bounds(batch.clip));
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

bool Display::LooksAsLastDrawn(const DrawList& list) const {
    return list.Patches().empty() && PixelSize() == mDrawnSize && std::ranges::equal(list.Batches(), mDrawn);
}

/// Copied into the vectors that are there already, which keeps their memory.
void Display::RememberDrawn(const DrawList& list) {
    mDrawnSize = PixelSize();
    mDrawn.resize(list.Batches().size());
    for (std::size_t i = 0; i < mDrawn.size(); ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        mDrawn[i].picture = batch.picture;
        mDrawn[i].clip = batch.clip;
        mDrawn[i].bounds = batch.bounds;
        mDrawn[i].quads.assign(batch.quads.begin(), batch.quads.end());
    }
}

} // namespace orlivane
