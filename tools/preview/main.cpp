/*
 * Reads the command line into PreviewOptions, has Preview draw the image, and writes it as a PNG.
 * Options that are not given keep the defaults of the struct. A bad command line ends in
 * CLI11_PARSE with its own message and exit code, while a FatalError from the drawing or the
 * writing is printed and gives 1.
 */
#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "preview/Preview.h"

#include <CLI/CLI.hpp>

using namespace orlivane;

namespace {

void AddPair(CLI::App& app, const std::string& name, Vec2& into, const std::string& help) {
    using Pair = std::pair<float, float>;
    // Runs during the parse and writes through the reference, so `into` must live until then.
    // "300,200" gives {300, 200}.
    const auto store = [&into](const Pair& pair) { into = {pair.first, pair.second}; };
    app.add_option_function<Pair>(name, store, help)->delimiter(',');
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Draws a template or a scene to a PNG file, with no display.");
    PreviewOptions options;
    std::filesystem::path output;

    CLI::Option_group* subject = app.add_option_group("subject");
    subject->add_option("template", options.subject, "A resource path such as Kit/Button, or a .yaml file");
    subject->add_option("--scene", options.scene, "A scene's name");
    // Exactly one of the two must be given, since Preview would pass over the template if there
    // were a scene as well.
    subject->require_option(1);
    app.add_option("-o,--output", output, "The PNG file to write")->required();
    app.add_option("--times", options.times, "Seconds from the start, rising: a frame for each")
        ->delimiter(',');
    app.add_option("--columns", options.columns, "Frames to a row")->check(CLI::PositiveNumber);
    AddPair(app, "--crop", options.cropSize, "W,H: keep this much of the screen");
    AddPair(app, "--at", options.cropCentre, "X,Y: the middle of the crop");
    app.add_option("--zoom", options.zoom, "Pixels to a UI unit")->check(CLI::Range(0.1, 3.0));
    app.add_option("--language", options.language, "A tag such as ja or zh-TW");
    app.add_option("--clip", options.clip, "Play this clip on the first animator or skeleton");
    app.add_option("--show", options.shown, "Paths of hidden children to show")->delimiter(',');
    CLI11_PARSE(app, argc, argv);

    // The image is drawn and encoded before WriteFile is called, so a preview that fails leaves an
    // older output file as it was.
    WriteFile(absolute(output), Preview(options).EncodePng());
} catch (const FatalError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
