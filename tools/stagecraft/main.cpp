#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "platform/Numbers.h"
#include "stagecraft/tune/BotPlayer.h"
#include "stagecraft/tune/Tuner.h"
#include "stagecraft/tune/WinRatePlot.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <set>
#include <thread>

using namespace orlivane;

namespace {

struct Options {
    std::filesystem::path folder = "assets/stages";
    std::vector<std::string> ranges;
    int draw = 0;
    Tuner::Options tuning;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::filesystem::path results;
    std::filesystem::path plot = "docs/win-rates.svg";
};

/// Of ranges such as "7" and "20-30"; every stage if there are none.
std::vector<int> NumbersIn(const std::vector<std::string>& ranges) {
    std::set<int> numbers;
    for (const std::string& range :
         ranges.empty() ? std::vector{fmt::format("1-{}", Constant::MaxStage)} : ranges) {
        const std::size_t dash = range.find('-');
        const int first = ParseNumber<int>(range.substr(0, dash)).value_or(0);
        const int last = ParseNumber<int>(range.substr(dash + 1)).value_or(0);
        if (first < 1 || first > last || last > Constant::MaxStage)
            throw FatalError("\"{}\" is not a range of stages", range);
        for (int number = first; number <= last; ++number)
            numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

void Compose(const Options& options) {
    StageBook book(options.folder);
    Composer composer(book, options.folder);
    for (const int number : NumbersIn(options.ranges))
        if (!book.IsHandmade(number))
            composer.Compose(number, {.draw = options.draw});
    book.Save();
}

void Tune(const Options& options) {
    StageBook book(options.folder);
    Composer composer(book, options.folder);
    BotPlayer player(options.jobs);
    Tuner tuner(book, composer, std::bind_front(&BotPlayer::Play, &player),
                std::bind_front(&BotPlayer::Deal, &player), options.tuning);
    const std::map<int, double> winRates = tuner.Tune(NumbersIn(options.ranges));
    book.Save();
    if (options.ranges.empty())
        WriteFile(options.plot, PlotWinRates(winRates));
    if (player.Faults() > 0)
        throw FatalError("{} runs were stuck or crashed", player.Faults());
    if (const std::map<int, int>& lacking = tuner.DealtWithoutMove(); !lacking.empty()) {
        std::vector<std::string> stages;
        for (const auto& [number, deals] : lacking)
            stages.push_back(fmt::format("{} ({} of {})", number, deals, BotPlayer::kDeals));
        throw FatalError("stages {} can be dealt without a move", fmt::join(stages, ", "));
    }
}

void Plot(const Options& options) {
    WriteFile(options.plot, PlotWinRates(WinRatesIn(ReadFile(options.results))));
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Composes and tunes the stages, in their text files.");
    app.require_subcommand(1);
    Options options;

    CLI::App* compose = app.add_subcommand("compose", "Composes the stages that are not hand-made, untuned");
    compose->add_option("--draw", options.draw, "Another number gives other stages on the same topics");
    compose->callback([&] { Compose(options); });

    CLI::App* tune = app.add_subcommand("tune", "Sets move limits and score targets by having the bot play");
    tune->add_option("--runs", options.tuning.runs, "Of each stage, to find its limit")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    tune->add_option("--seed", options.tuning.seed, "The same seed and stages give the same limits");
    tune->add_option("--jobs", options.jobs, "Runs at a time; by default one for each core")
        ->check(CLI::PositiveNumber);
    tune->add_option("--plot", options.plot, "Where a run over every stage draws the win rates")
        ->capture_default_str();
    tune->callback([&] { Tune(options); });

    CLI::App* plot = app.add_subcommand("plot", "Draws the win rates of a run of playtest");
    plot->add_option("FILE", options.results, "What \"playtest stages\" printed")->required();
    plot->add_option("--plot", options.plot, "The picture")->capture_default_str();
    plot->callback([&] { Plot(options); });

    for (CLI::App* command : {compose, tune}) {
        command->add_option("RANGES", options.ranges, "Such as 7 20-30; by default every stage");
        command->add_option("--stages", options.folder, "The folder of stages and patterns")
            ->capture_default_str();
    }
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "stagecraft: {}\n", error.what());
    return 1;
}
