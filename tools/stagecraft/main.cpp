/*
 * A command-line tool that composes, checks and tunes the stages in their text files and draws
 * their win rates. main binds the arguments of every command to one Options, and the parser calls
 * back the function of the chosen command with it. Compose and Tune load a StageBook, work on it
 * through a Composer or a Tuner, and write it out with one Save near the end. Errors travel up as
 * exceptions to main, which prints them and returns 1, so a script can go by the exit status.
 */
#include "engine/base/FatalError.h"
#include "engine/base/Files.h"
#include "platform/Numbers.h"
#include "stagecraft/tune/BotPlayer.h"
#include "stagecraft/tune/Tuner.h"
#include "stagecraft/tune/WinRatePlot.h"
#include "stages/Features.h"
#include "stages/StageReader.h"
#include "stages/check/StageCheck.h"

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
    bool keep = false;
    Tuner::Options tuning;
    bool scoresOnly = false;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::filesystem::path results;
    // Both tune and plot write here unless told otherwise, so each replaces the other's picture.
    std::filesystem::path plot = "docs/win-rates.svg";
};

/// Of ranges such as "7" and "20-30"; every stage if there are none.
std::vector<int> NumbersIn(const std::vector<std::string>& ranges) {
    std::set<int> numbers;
    for (const std::string& range :
         ranges.empty() ? std::vector{fmt::format("1-{}", Constant::MaxStage)} : ranges) {
        // Without a dash, npos + 1 wraps to 0 and both halves are the whole text, so "7" becomes 7
        // to 7. A half that can't be parsed becomes 0 and is refused below.
        const std::size_t dash = range.find('-');
        const int first = ParseNumber<int>(range.substr(0, dash)).value_or(0);
        const int last = ParseNumber<int>(range.substr(dash + 1)).value_or(0);
        if (first < 1 || first > last || last > Constant::MaxStage)
            throw FatalError("\"{}\" is not a range of stages", range);
        for (int number = first; number <= last; ++number)
            numbers.insert(number);
    }
    // The set has sorted the numbers and dropped repeats: "20-30" with "25" names stage 25 once.
    return {numbers.begin(), numbers.end()};
}

/// The weight that gives so many colours.
int WeightOf(const std::string& colours) {
    // These are indexes into kWeights: 4 colours give weight 1, 5 give 3 and 6 give 5, whose tiers
    // are 1, 1 and 2.
    return colours.size() <= 4 ? 1 : colours.size() == 5 ? 3 : StageDraft::kHeaviest;
}

/// Keeps a stage's obstacles, shapes, motifs and colours where it can, else its obstacles and colours, and
/// says where it could not.
void ComposeKept(Composer& composer, StageBook& book, int number, int draw) {
    // A copy, because the old moves and score are written back after Compose has run. The stage
    // must be in the book already, which the caller checks.
    const MapData rules = book.Find(number)->maps.front();
    std::optional<Keeping> keep = Keeping::Of(book.FirstLineOf(number), rules);
    // The first round keeps the layout, the second only obstacles and colours. A FatalError leads
    // on to the next round. If both fail, or the old comment can't be read, the plain Compose at
    // the end takes over, and an error from that one ends the run.
    for (const bool keepsLayout : {true, false}) {
        if (!keep)
            break;
        keep->keepsLayout = keepsLayout;
        try {
            composer.Compose(number, {.draw = draw, .weight = WeightOf(keep->colours), .keep = keep});
            // Until it is tuned again, the stage plays as long as it did.
            book.Set(number, "moves", rules.miMoveCount);
            return book.Set(number, "score", rules.miS_Count);
        } catch (const FatalError& error) {
            fmt::print(stderr, "{}; {}\n", error.what(),
                       keepsLayout ? "its shapes and motifs are drawn anew" : "all is drawn anew");
        }
    }
    composer.Compose(number, {.draw = draw});
}

void Compose(const Options& options) {
    StageBook book(options.folder);
    Composer composer(book, options.folder);
    for (const int number : NumbersIn(options.ranges))
        if (book.IsHandmade(number))
            continue;
        else if (options.keep && book.Find(number))
            ComposeKept(composer, book, number, options.draw);
        else
            composer.Compose(number, {.draw = options.draw});
    // An error that leaves the loop skips this, so Save is reached only when every stage asked for
    // has been dealt with.
    book.Save();
}

/// Prints every stage that the build or the test of repeats would refuse, one a line, rather than the first.
void Check(const Options& options) {
    const StageBook book(options.folder);
    int faults = 0;
    const auto report = [&](int number, const std::string& fault) {
        fmt::print("{}\t{}\t{}\n", number, book.IsHandmade(number) ? "handmade" : "composed", fault);
        ++faults;
    };
    // The book's stages know their paragraph; these know their file and line.
    const std::vector<Stage> stages = ReadStageFolder(options.folder);
    const std::vector<int> wanted = NumbersIn(options.ranges);
    const std::set<int> numbers(wanted.begin(), wanted.end());
    std::vector<const Stage*> checked;
    for (const Stage& stage : stages) {
        const int number = stage.row.miIndex;
        if (!numbers.contains(number))
            continue;
        try {
            CheckStage(stage);
        } catch (const FatalError& error) {
            report(number, error.what());
        }
        // Each stage is compared only with those before it, so a pair is reported once, under the
        // later of the two. A twin outside the chosen ranges goes unnoticed. A stage that failed
        // CheckStage is still compared.
        for (const Stage* earlier : checked)
            if (AreTwins(stage, *earlier))
                report(number, fmt::format("{}: the twin of stage {}", stage.origin, earlier->row.miIndex));
        checked.push_back(&stage);
    }
    // Thrown only after the listing, so every fault is printed and the exit status still tells of
    // them.
    if (faults > 0)
        throw FatalError("{} faults", faults);
}

void Tune(const Options& options) {
    StageBook book(options.folder);
    Composer composer(book, options.folder);
    BotPlayer player(options.jobs);
    // The tuner's two callbacks hold a pointer to the player, so the player has to be declared
    // first and outlive the tuner.
    Tuner tuner(book, composer, std::bind_front(&BotPlayer::Play, &player),
                std::bind_front(&BotPlayer::Deal, &player), options.tuning);
    const std::vector<int> numbers = NumbersIn(options.ranges);
    const std::map<int, double> winRates = options.scoresOnly ? tuner.Score(numbers) : tuner.Tune(numbers);
    // Comes before the checks below, so that their errors don't cost the limits and scores just
    // found.
    book.Save();
    // The picture shows every stage, so a run over chosen ranges, or over scores only, leaves it
    // as it was.
    if (options.ranges.empty() && !options.scoresOnly)
        WriteFile(options.plot, PlotWinRates(winRates));
    if (player.Faults() > 0)
        throw FatalError("{} runs were stuck or crashed", player.Faults());
    if (const std::map<int, int>& lacking = tuner.DealtWithoutMove(); !lacking.empty()) {
        std::vector<std::string> stages;
        for (const auto& [number, deals] : lacking)
            stages.push_back(fmt::format("{} ({} of {})", number, deals, BotPlayer::kDeals));
        // Each entry gives the stage and its share of the deals, such as "12 (3 of ...)" for three
        // deals of stage 12 without a move.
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
    compose->add_flag("--keep", options.keep,
                      "Keeps each stage's obstacles, shapes, motifs and colours, and lays its pieces anew");
    compose->callback([&] { Compose(options); });

    CLI::App* check = app.add_subcommand("check", "Lists every fault of the stages, not only the first");
    check->callback([&] { Check(options); });

    CLI::App* tune = app.add_subcommand("tune", "Sets move limits and score targets by having the bot play");
    tune->add_option("--runs", options.tuning.runs, "Of each stage, to find its limit")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    tune->add_option("--seed", options.tuning.seed, "The same seed and stages give the same limits");
    tune->add_option("--jobs", options.jobs, "Runs at a time; by default one for each core")
        ->check(CLI::PositiveNumber);
    tune->add_flag("--scores-only", options.scoresOnly,
                   "Keeps the move limits and sets the score targets anew");
    tune->add_option("--plot", options.plot, "Where a run over every stage draws the win rates")
        ->capture_default_str();
    tune->callback([&] { Tune(options); });

    CLI::App* plot = app.add_subcommand("plot", "Draws the win rates of a run of playtest");
    plot->add_option("FILE", options.results, "What \"playtest stages\" printed")->required();
    plot->add_option("--plot", options.plot, "The picture")->capture_default_str();
    plot->callback([&] { Plot(options); });

    // plot is left out, as it reads one file of results and no stages.
    for (CLI::App* command : {compose, check, tune}) {
        command->add_option("RANGES", options.ranges, "Such as 7 20-30; by default every stage");
        command->add_option("--stages", options.folder, "The folder of stages and patterns")
            ->capture_default_str();
    }
    // The callbacks run inside this macro. It catches only the parser's own errors and returns
    // their exit code; what a command throws goes on to the handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "stagecraft: {}\n", error.what());
    return 1;
}
