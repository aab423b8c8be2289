#include "bake/art/BakeAtlas.h"
#include "engine/base/FatalError.h"

#include <CLI/CLI.hpp>

using namespace orlivane;

int main(int argc, char** argv) try {
    CLI::App app("Bakes the readable sources in assets/ into the files that the game reads.");
    app.require_subcommand(1);
    std::filesystem::path source;
    std::filesystem::path output;

    CLI::App* art = app.add_subcommand("art", "A folder of SVG sheets into atlas pages and their index");
    art->add_option("source", source)->required()->check(CLI::ExistingDirectory);
    art->add_option("output", output, "The folder to write into")->required();
    art->callback([&] { BakeAtlas(source, output); });

    CLI11_PARSE(app, argc, argv);
} catch (const FatalError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
