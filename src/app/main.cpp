#include "app/Game.h"
#include "core/tables/Tables.h"
#include "engine/audio/Speakers.h"
#include "engine/data/Resources.h"
#include "engine/window/Window.h"
#include "platform/Warn.h"
#include "platform/device/SystemDevice.h"
#include "platform/store/PlayerFolderLock.h"

#include <CLI/CLI.hpp>

#include <future>
#include <memory>
#include <random>

using namespace orlivane;

int main(int argc, char** argv) try {
    CLI::App app("Orlivane, a tile-matching puzzle game. Drag a gem to swap it; Escape goes back.");
    app.set_version_flag("--version", Settings().version);
    CLI11_PARSE(app, argc, argv);

    Resources resources;
    Tables tables(resources);
    SystemDevice device;
    // Before the window: a second copy on the same files stops without showing one.
    const auto folder = PlayerFolderLock::Hold(device.PlayerFolder());
    // Opening the window connects to the display and loads its graphics driver, which takes a while: the
    // sound device and the game are made meanwhile. Neither touches the window, and the game runs once both
    // are made.
    std::unique_ptr<AudioDevice> speakers;
    auto making = std::async(std::launch::async, [&] {
        speakers = OpenSpeakers();
        return std::make_unique<Game>(resources, tables, device,
                                      GameOptions{.seed = std::random_device()(), .audio = speakers.get()});
    });
    // The night sky at the top of every backdrop, so that a window of another shape looks framed, not cut.
    Window window("Orlivane", {.r = 0.07f, .g = 0.04f, .b = 0.2f});
    const std::unique_ptr<Game> game = making.get();
    window.Run(game->GetWorld());
    return 0;
} catch (const std::exception& error) {
    Warn("{}", error.what());
    return 1;
}
