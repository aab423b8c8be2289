#include "stagecraft/compose/Composer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace orlivane;

int main(int argc, char** argv) try {
    CLI::App app("Composes and tunes the stages, in their text files.");
    std::string folder = "assets/stages";
    std::pair range{1, Constant::MaxStage};
    int draw = 0;
    app.add_option("--stages", folder, "The folder of stages and patterns")->capture_default_str();
    CLI::App* compose = app.add_subcommand("compose", "Composes the stages that are not hand-made, untuned");
    compose->add_option("range", range, "FIRST-LAST; by default all")->delimiter('-');
    compose->add_option("--draw", draw, "Another number gives other stages on the same topics");
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    StageBook book(folder);
    Composer composer(book, folder);
    for (int number = range.first; number <= range.second; ++number)
        if (!book.IsHandmade(number))
            composer.Compose(number, {.draw = draw});
    book.Save();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
