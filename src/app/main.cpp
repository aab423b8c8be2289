#include "app/Game.h"
#include "core/tables/Tables.h"
#include "engine/audio/Speakers.h"
#include "engine/data/Resources.h"
#include "engine/window/Window.h"
#include "platform/Warn.h"
#include "platform/device/SystemDevice.h"

#include <CLI/CLI.hpp>

#include <random>

using namespace orlivane;

int main(int argc, char** argv) try {
    CLI::App app("Orlivane, a tile-matching puzzle game. Drag a gem to swap it; Escape goes back.");
    app.set_version_flag("--version", Settings().version);
    CLI11_PARSE(app, argc, argv);

    Resources resources;
    Tables tables(resources);
    SystemDevice device;
    // The night sky at the top of every backdrop, so that a window of another shape looks framed, not cut.
    Window window("Orlivane", {.r = 0.07f, .g = 0.04f, .b = 0.2f});
    const auto speakers = OpenSpeakers();
    Game game(resources, tables, device, {.seed = std::random_device()(), .audio = speakers.get()});
    window.Run(game.GetWorld());
    return 0;
} catch (const std::exception& error) {
    Warn("{}", error.what());
    return 1;
}
