/*
 * Runs one of two baking commands, chosen on the command line. The callbacks run while CLI11
 * parses the arguments, so the baking is done by the time the parse returns. A FatalError from
 * either command ends in main's handler, which prints it to stderr and returns 1.
 */
#include "bake/art/BakeAtlas.h"
#include "bake/art/Sheet.h"
#include "engine/base/FatalError.h"
#include "engine/base/Files.h"

#include <CLI/CLI.hpp>

using namespace orlivane;

namespace {

void BakeSprite(const std::filesystem::path& file, const std::string& name,
                const std::filesystem::path& output) {
    const Sheet sheet(file);
    // The name must match exactly. If two sprites share it, the first in the sheet is taken.
    const auto sprite = std::ranges::find(sheet.Sprites(), name, &SheetSprite::name);
    if (sprite == sheet.Sprites().end())
        throw FatalError("{}: there is no sprite \"{}\"", file.string(), name);
    WriteFile(output, sheet.Render(*sprite).EncodePng());
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes the readable sources in assets/ into the files that the game reads.");
    app.require_subcommand(1);
    // Both subcommands fill these two, which works because a run accepts just one subcommand. The
    // callbacks hold them by reference, so they must outlive the parse.
    std::filesystem::path source;
    std::filesystem::path output;

    CLI::App* art = app.add_subcommand("art", "A folder of SVG sheets into atlas pages and their index");
    art->add_option("source", source)->required()->check(CLI::ExistingDirectory);
    art->add_option("output", output, "The folder to write into")->required();
    art->callback([&] { BakeAtlas(source, output); });

    std::string name;
    CLI::App* sprite = app.add_subcommand("sprite", "One sprite of a sheet into a PNG");
    sprite->add_option("sheet", source)->required()->check(CLI::ExistingFile);
    sprite->add_option("name", name)->required();
    sprite->add_option("output", output, "The file to write")->required();
    sprite->callback([&] { BakeSprite(source, name, output); });

    CLI11_PARSE(app, argc, argv);
} catch (const FatalError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
