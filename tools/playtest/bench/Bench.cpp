#include "playtest/bench/Bench.h"

#include "core/tables/Tables.h"
#include "engine/base/FatalError.h"
#include "engine/data/Resources.h"
#include "playtest/Driver.h"
#include "playtest/bench/Timings.h"
#include "playtest/bot/Bot.h"
#include "screens/GameManager.h"
#include "stages/StageReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace orlivane {

namespace {

/// The bot plays this many stages, spread evenly over all there are.
constexpr int kStagesPlayed = 40;

/// A board of specials but for a few plain gems, with no run of three. Each combination below sets off most
/// of the rest; the goal and the moves can't end the stage.
constexpr const char* kBlastStage = R"(stage 999
moves 99
score 99999999
colours R Y G B P
goal Score 99999999
map
  R| Y- G* B  P| R- Y* G* B|
  G- @  P  R| Y- G* B  P| R-
  P* R  Y| G- B* P  R| Y- G*
  Y  G| B- P* R  Y| G- B* P
  B| P- R* Y  @  B- P* R  Y|
  R- Y* G  B| P- R* Y  G| B-
  G* B  P| R- Y* G  B| P- R*
  P  @  Y- G* B  P| R- @  G
  Y| G* B* P  R| Y- G* @  P|
)";

struct Combination {
    int cell;
    Direction way;
};

constexpr Combination kCombinations[] = {
    {40, Direction::Right}, // a colour bomb and a line blast
    {6, Direction::Right},  // two bombs
    {64, Direction::Down},  // a colour bomb and a bomb
    {1, Direction::Right},  // a line blast and a bomb
    {70, Direction::Down},  // two colour bombs
    {0, Direction::Right},  // two line blasts
};

/// Each combination is set off this many times, on a board dealt anew with its own seed.
constexpr int kRounds = 2;

double Rounded(double figure) {
    return std::round(figure * 10) / 10;
}

double MillisecondsToLoad(Tables& tables) {
    Timings loading;
    for (std::size_t language = 0; language < kLanguages.size(); ++language)
        tables.Messages(static_cast<LanguageType>(language));
    tables.Maps();
    tables.Stages();
    loading.Lap();
    return loading.Mean() / 1000;
}

/// With the bot's thinking, in the step that follows it.
Timings TimeSteps(Resources& resources, Tables& tables, std::uint64_t seed) {
    const int stride = std::max(tables.Stages().Count() / kStagesPlayed, 1);
    Timings steps;
    for (int index = 0; const auto& [number, stage] : tables.Stages().GetDic()) {
        if (++index % stride != 0)
            continue;
        Driver driver(resources, tables, {.seed = seed});
        driver.Start(number);
        driver.afterStep = [&steps] { steps.Lap(); };
        steps.Start();
        Bot(driver).Play();
    }
    return steps;
}

struct Frames {
    /// The making of the draw list, and the whole frame.
    Timings lists, frames;
    std::size_t mostDrawCalls = 0;
};

/// Closes whatever covers the board, and runs until the board asks for a move.
void AwaitMove(Driver& driver) {
    driver.RunUntil("a move", [&driver] {
        if (driver.IsCovered() && driver.AwaitsAnswer())
            driver.Back();
        return !driver.IsCovered() && driver.Manager().mGameState == GameState::InputWait &&
               driver.AwaitsAnswer();
    });
}

/// Every step drawn as the window draws it, from each combination until the board is at rest again. A step
/// that the window wouldn't draw, with too little changed, isn't a frame.
Frames TimeFrames(Resources& resources, Tables& tables, std::uint64_t seed) {
    const Stage stage = ReadStages(kBlastStage, "bench").front();
    Driver driver(resources, tables, {.seed = seed, .inMemory = true});
    driver.Start(1);
    Bot(driver).Play();

    Offscreen offscreen;
    Frames figures;
    const auto drawFrame = [&] {
        const World& world = driver.GetWorld();
        figures.frames.Start();
        figures.lists.Start();
        const DrawList& list = offscreen.Paint(world);
        figures.lists.Lap();
        if (offscreen.Render(world, list)) {
            figures.frames.Lap();
            offscreen.Present();
        }
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, list.Batches().size());
    };
    std::uint64_t deal = seed;
    for (int round = 0; round < kRounds; ++round) {
        for (const Combination& combination : kCombinations) {
            driver.SwitchTo(stage, deal++);
            AwaitMove(driver);
            const int moves = driver.Manager().logMoveCount;
            driver.afterStep = drawFrame;
            driver.Swipe(combination.cell, combination.way);
            AwaitMove(driver);
            driver.afterStep = nullptr;
            if (driver.Manager().logMoveCount == moves)
                throw FatalError("the blast stage refused the swap at cell {}", combination.cell);
        }
    }
    return figures;
}

/// The most this process has held in memory so far.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_not_of(" \t", 6))) / 1024;
    }
    throw FatalError("/proc/self/status gives no peak resident size");
}

} // namespace

std::string Bench(const std::filesystem::path& replacementTables, std::uint64_t seed) {
    Resources resources;
    Tables tables(resources, replacementTables);
    nlohmann::ordered_json figures{{"tables_ms", Rounded(MillisecondsToLoad(tables))}};

    const Timings steps = TimeSteps(resources, tables, seed);
    figures["step_us_mean"] = Rounded(steps.Mean());
    figures["step_us_p99"] = Rounded(steps.Percentile(99));

    const Frames frames = TimeFrames(resources, tables, seed);
    figures["draw_list_us_p99"] = Rounded(frames.lists.Percentile(99));
    figures["draw_calls_max"] = frames.mostDrawCalls;
    figures["frame_ms_p95"] = Rounded(frames.frames.Percentile(95) / 1000);
    figures["rss_mb"] = Rounded(PeakResidentMegabytes());
    return figures.dump();
}

} // namespace orlivane
