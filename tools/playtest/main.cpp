/*
 * Reads the command line and runs the one subcommand it names: a script, a range of stages, a
 * check of deals, random play or a speed test. The options are bound to variables in main, and
 * parsing fills them before it calls the chosen callback, so all the play happens inside
 * app.parse. The resources and tables are therefore set up only after the arguments have been
 * accepted. An exception thrown during play comes out through the parser to the handlers at the
 * end of main.
 */
#include "core/tables/Tables.h"
#include "engine/audio/Speakers.h"
#include "engine/base/FatalError.h"
#include "engine/data/Resources.h"
#include "platform/device/SystemDevice.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/bench/Bench.h"
#include "playtest/monkey/MonkeyCommand.h"
#include "playtest/runs/DealsCommand.h"
#include "playtest/runs/StagesCommand.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

using namespace orlivane;

namespace {

/// What every subcommand takes.
struct CommonOptions {
    DriverOptions driver{.language = SystemDevice().Language()};
    std::filesystem::path tables;

    // The options write straight into this object, so one instance serves every subcommand and has
    // to outlive the parsing. The command belongs to app, and the reference holds for as long as
    // app does.
    CLI::App& AddSubcommand(CLI::App& app, const std::string& name, const std::string& description) {
        CLI::App& command = *app.add_subcommand(name, description);
        command.add_option("--seed", driver.seed, "The same seed and commands give the same output");
        command.add_option("--profile", driver.profile, "The player's files; by default a fresh profile");
        command.add_option("--tables", tables, "Enciphered tables to use in place of the shipped ones")
            ->check(CLI::ExistingDirectory);
        command.add_option("--language", driver.language, "Such as ja or zh-TW; by default the system's");
        return command;
    }
};

/// `aloud` plays the sound through the machine's output, and so runs at the pace of a window.
void PlayScript(CommonOptions options, const std::string& fileName, bool aloud) {
    std::ifstream file;
    if (fileName != "-") {
        file.open(fileName);
        // Some platforms open a directory as a stream and fail only when it is read, hence the
        // second test. A wrong name is refused here, before any tables are loaded.
        if (!file || std::filesystem::is_directory(fileName))
            throw FatalError("{}: can't be read", fileName);
    }
    Resources resources;
    Tables tables(resources, options.tables);
    // Declared before the driver, which gets a bare pointer to it, so that it is destroyed after
    // the driver.
    const std::unique_ptr<AudioDevice> speakers = aloud ? OpenSpeakers() : nullptr;
    options.driver.audio = speakers.get();
    Driver driver(resources, tables, options.driver);
    if (aloud)
        driver.afterStep = [next = std::chrono::steady_clock::now()]() mutable {
            // The deadlines lie a fixed 16,666 microseconds apart, whatever time a step takes, so
            // small delays don't add up. After a slow step the next ones go without a wait until
            // they have caught up.
            next += std::chrono::microseconds(1'000'000 / 60);
            std::this_thread::sleep_until(next);
        };
    RunScript(driver, file.is_open() ? file : std::cin, std::cout);
}

void PlayStageRange(const CommonOptions& options, StagesOptions stages, const std::vector<int>& range) {
    // A single stage is both first and last: 7 gives 7 to 7, and 3-9 gives 3 to 9. The option is
    // required, so the range isn't empty here.
    stages.first = range.front();
    stages.last = range.back();
    stages.seed = options.driver.seed;
    Resources resources;
    Tables tables(resources, options.tables);
    PlayStages(resources, tables, stages, std::cout);
}

void DealStageRange(const CommonOptions& options, DealsOptions deals, const std::vector<int>& range) {
    deals.first = range.front();
    deals.last = range.back();
    deals.seed = options.driver.seed;
    Resources resources;
    Tables tables(resources, options.tables);
    CheckDeals(resources, tables, deals, std::cout);
}

void PlayMonkeyRuns(const CommonOptions& options, MonkeyOptions monkeys) {
    // The monkeys get the driver options whole, seed included, where the runs of stages and deals
    // take the seed alone.
    monkeys.driver = options.driver;
    Resources resources;
    Tables tables(resources, options.tables);
    PlayMonkeys(resources, tables, monkeys, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Orlivane with no window or sound, as fast as it can.");
    app.require_subcommand(1);
    CommonOptions options;

    std::string script;
    bool aloud = false;
    CLI::App& scriptCommand = options.AddSubcommand(app, "script", "Runs a script of one command a line");
    scriptCommand.add_option("FILE", script, "The script, or - for standard input")->required();
    scriptCommand.add_flag("--aloud", aloud, "Plays the sound through the machine's output, in real time");
    // Captured by reference, because the values are typed in only when parsing starts; a copy made
    // here would hold the defaults.
    scriptCommand.callback([&] { PlayScript(options, script, aloud); });

    StagesOptions stages{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
    std::vector<int> range;
    CLI::App& stagesCommand = options.AddSubcommand(app, "stages", "Has the bot play a range of stages");
    stagesCommand.add_option("FIRST-LAST", range, "Or one stage")->required()->delimiter('-')->expected(1, 2);
    stagesCommand.add_option("--runs", stages.runs, "Of each stage; by default 1")
        ->check(CLI::PositiveNumber);
    stagesCommand.add_option("--jobs", stages.jobs, "Runs at a time; by default one for each core")
        ->check(CLI::PositiveNumber);
    stagesCommand.add_flag("--refuse-holes", stages.refuseHoles,
                           "Fails a run that leaves a cell empty too long");
    stagesCommand.callback([&] { PlayStageRange(options, stages, range); });

    DealsOptions deals{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
    std::vector<int> dealRange;
    CLI::App& dealsCommand =
        options.AddSubcommand(app, "deals", "Finds the deals of a range of stages that lack a move");
    dealsCommand.add_option("FIRST-LAST", dealRange, "Or one stage")
        ->required()
        ->delimiter('-')
        ->expected(1, 2);
    dealsCommand.add_option("--seeds", deals.seeds, "Of each stage, from --seed on; by default 300")
        ->check(CLI::PositiveNumber);
    dealsCommand.add_option("--jobs", deals.jobs, "Stages at a time; by default one for each core")
        ->check(CLI::PositiveNumber);
    dealsCommand.callback([&] { DealStageRange(options, deals, dealRange); });

    MonkeyOptions monkeys{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
    CLI::App& monkeyCommand = options.AddSubcommand(app, "monkey", "Plays at random, and checks the game");
    monkeyCommand.add_option("--minutes", monkeys.minutes, "Of game time for each run")
        ->required()
        ->check(CLI::PositiveNumber);
    monkeyCommand.add_option("--runs", monkeys.runs, "Of seeds one after another from --seed; by default 1")
        ->check(CLI::PositiveNumber);
    monkeyCommand.add_option("--jobs", monkeys.jobs, "Runs at a time; by default one for each core")
        ->check(CLI::PositiveNumber);
    monkeyCommand.add_flag("--trace", monkeys.trace, "Tells each action on standard error");
    monkeyCommand.callback([&] { PlayMonkeyRuns(options, monkeys); });

    options.AddSubcommand(app, "bench", "Measures the game's speed").callback([&] {
        std::cout << Bench(options.tables, options.driver.seed) << std::endl;
    });

    // A request for help is thrown as a CLI::Success, which is also a std::exception, so its
    // handler must come first; it prints the help and returns 0. Wrong arguments and failures
    // during play both end in the second handler, with one line on standard error and status 1.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
    return 0;
}
