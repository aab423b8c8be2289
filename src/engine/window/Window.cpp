#include "engine/window/Window.h"

#include "engine/base/Screen.h"
#include "engine/data/Resources.h"
#include "engine/render/Atlases.h"
#include "engine/scene/World.h"
#include "engine/window/Display.h"

#include <glm/common.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

namespace orlivane {

namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto kStepTime =
    std::chrono::round<WallClock::duration>(std::chrono::duration<float>(kStepSeconds));
/// Time lost beyond this many steps is let go, so that a stall slows the game and doesn't make it jump.
constexpr int kMostStepsPerFrame = 4;
/// Once the focus has been gone for two seconds of play, what its loss set going has finished, as the pause
/// popup's drawer sliding in or a fade, and a window still in view keeps its last frame: motion that goes on
/// for ever, a breath or a swaying lantern, waits for the player to come back rather than cost a part of a
/// core.
constexpr int kStepsToSettleWithoutFocus = static_cast<int>(2 / kStepSeconds);
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr glm::ivec2 kLeastSize{180, 320};

/// Named, or SDL would fall back on a driver that shows nothing.
const char* VideoDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// As large as the desktop's room allows, in the screen's shape.
glm::ivec2 FittedSize(std::optional<glm::ivec2> room) {
    if (!room)
        return screen::kSize;
    const Vec2 scale = Vec2(*room) * kShareOfDesktop / screen::kSize;
    return glm::max(glm::ivec2(glm::round(screen::kSize * std::min(scale.x, scale.y))), kLeastSize);
}

void SetIcon(SDL_Window* window, const SpriteFrame& frame) {
    const Picture& page = *frame.picture;
    const Vec2 pageSize{page.Width(), page.Height()};
    const glm::ivec2 corner = glm::round(Vec2{frame.lowerLeft.x, frame.upperRight.y} * pageSize);
    const glm::ivec2 size = frame.size * float{kPixelsPerUnit};
    Image icon = page.Part(corner.x, corner.y, size.x, size.y);
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.Row(0), size.x, size.y, 32, icon.Pitch(), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window, surface.get());
}

} // namespace

class Window::Loop {
public:
    Loop(const std::string& title, Color margin) : mDisplay(VideoDrivers(), title, FittedSize) {
        mDisplay.SetMargin(margin);
        SDL_SetWindowMinimumSize(mDisplay.NativeWindow(), kLeastSize.x, kLeastSize.y);
    }

    void Run(World& world) {
        SDL_ShowWindow(mDisplay.NativeWindow());
        mNextStep = WallClock::now();
        RunFrame(world);
        // The icon is cut from a whole atlas page, which is slow to read, so it waits for the first frame.
        SetIcon(mDisplay.NativeWindow(), world.Assets().Sprites().Get("AppIcon"));
        while (!world.IsQuitting()) {
            if (IsSeen())
                RunFrame(world);
            else
                AwaitEvent(world);
        }
        world.SetInBackground(true);
    }

private:
    /// On a desktop a window without the focus is still seen, and finishes what it shows: a popup that
    /// opened as the focus went slides in, then the screen rests. Only a window that can't be seen stops.
    bool IsSeen() const { return !mMinimised && !mHidden; }
    /// The player has turned to something else, so the world has no input, and a stage pauses.
    bool IsInBackground() const { return mUnfocused || !IsSeen(); }

    void RunFrame(World& world) {
        std::this_thread::sleep_until(mNextStep);
        for (SDL_Event event; SDL_PollEvent(&event);)
            React(event, world);
        // A frame drawn for a window that has just been hidden would cost as much as any other.
        if (!IsSeen())
            return;

        const auto now = WallClock::now();
        mNextStep = std::max(mNextStep, now - kStepTime * (kMostStepsPerFrame - 1));
        for (; mNextStep <= now && !world.IsQuitting(); mNextStep += kStepTime) {
            world.Step();
            mStepsWithoutFocus += mUnfocused ? 1 : 0;
        }
        if (mStepsWithoutFocus < kStepsToSettleWithoutFocus || mWindowChanged)
            Show(world);
    }

    void AwaitEvent(World& world) {
        SDL_Event event;
        if (!SDL_WaitEvent(&event))
            return;
        React(event, world);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            Show(world);
        mNextStep = WallClock::now();
    }

    /// A still screen is not drawn again, which on a machine that draws in software would cost as much as a
    /// moving one; but whatever happens to the window may have spoilt what it shows.
    void Show(const World& world) {
        using enum Display::Redraw;
        if (mDisplay.Draw(world, std::exchange(mWindowChanged, false) ? Whole : Changes))
            mDisplay.Present();
    }

    void React(const SDL_Event& event, World& world) {
        if (event.type == SDL_QUIT) {
            world.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            mWindowChanged = true;
            FollowWindow(event.window);
            world.SetInBackground(IsInBackground());
        } else if (!IsInBackground()) {
            if (Feed(event, world.GetInput()))
                mDisplay.Touched();
        }
    }

    void FollowWindow(const SDL_WindowEvent& change) {
        switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: mUnfocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            mUnfocused = mMinimised = mHidden = false;
            mStepsWithoutFocus = 0;
            break;
        case SDL_WINDOWEVENT_MINIMIZED: mMinimised = true; break;
        case SDL_WINDOWEVENT_HIDDEN: mHidden = true; break;
        case SDL_WINDOWEVENT_SHOWN: mHidden = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: mMinimised = false; break;
        default: break;
        }
    }

    /// SDL gives the first finger on a touch screen as the left mouse button. Whether the event was input.
    bool Feed(const SDL_Event& event, Input& input) const {
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
            input.PointerDown(ToScreen(event.button.x, event.button.y));
        else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
            input.PointerUp(ToScreen(event.button.x, event.button.y));
        else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
            input.PointerMove(ToScreen(event.motion.x, event.motion.y));
        else if (event.type == SDL_MOUSEWHEEL)
            input.Wheel(MousePosition(), event.wheel.preciseY);
        else if (event.type == SDL_KEYDOWN && !event.key.repeat && IsBackKey(event.key.keysym.sym))
            input.PressBackKey();
        else
            return false;
        return true;
    }

    static bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

    Vec2 MousePosition() const {
        glm::ivec2 mouse{0};
        SDL_GetMouseState(&mouse.x, &mouse.y);
        return ToScreen(mouse.x, mouse.y);
    }

    Vec2 ToScreen(int x, int y) const {
        glm::ivec2 size{0};
        SDL_GetWindowSize(mDisplay.NativeWindow(), &size.x, &size.y);
        return mDisplay.ToScreen(Vec2{x, y} / Vec2(size));
    }

    Display mDisplay;
    WallClock::time_point mNextStep;
    bool mUnfocused = false;
    int mStepsWithoutFocus = 0;
    bool mMinimised = false;
    bool mHidden = false;
    bool mWindowChanged = true;
};

Window::Window(const std::string& title, Color margin) : mLoop(std::make_unique<Loop>(title, margin)) {}

Window::~Window() = default;

void Window::Run(World& world) {
    mLoop->Run(world);
}

} // namespace orlivane
