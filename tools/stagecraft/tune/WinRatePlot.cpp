/*
 * Turns the results of single runs into a win rate per stage, and draws such rates as an SVG with
 * a dot per stage and a line for the running mean. The rates travel in a map sorted by stage
 * number, and the drawing leans on that order: the last key sets the horizontal scale, and the
 * stages around another are one stretch of the map.
 */
#include "stagecraft/tune/WinRatePlot.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace orlivane {

namespace {

constexpr int kWidth = 1100, kHeight = 380, kMargin = 50;
/// The line is the mean of so many stages to either side.
constexpr int kSmoothing = 10;
constexpr int kStagesPerTick = 100, kPercentPerTick = 25;

// Counts only the stages that the map has, so the window shrinks at the ends and over gaps: with
// stages 1 to 200, stage 50 takes the mean of 21, but stage 3 that of 13. The number must itself
// be in the map, or there may be nothing to divide by.
double MeanAround(const std::map<int, double>& winRates, int number) {
    double sum = 0;
    int count = 0;
    for (auto at = winRates.lower_bound(number - kSmoothing); at != winRates.upper_bound(number + kSmoothing);
         ++at, ++count)
        sum += at->second;
    return sum / count;
}

} // namespace

std::map<int, double> WinRatesIn(const std::string& results) {
    std::map<int, double> wins;
    std::map<int, int> runs;
    std::istringstream lines(results);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json run = nlohmann::json::parse(line);
        const int stage = run.at("stage");
        // Holds a count of wins until the loop below divides it. A lost run adds 0 but still makes
        // the entry, so a stage that was never won comes out as 0 and isn't left out.
        wins[stage] += run.at("result") == "clear";
        ++runs[stage];
    }
    for (auto& [stage, won] : wins)
        won /= runs[stage];
    return wins;
}

std::string PlotWinRates(const std::map<int, double>& winRates) {
    // The 1 keeps `x` from dividing by nothing when there are no rates.
    const int last = winRates.empty() ? 1 : winRates.rbegin()->first;
    const auto x = [last](int number) { return kMargin + (kWidth - 2.0 * kMargin) * number / last; };
    // SVG counts y downward, so the rate is subtracted: 0 lies at 330 and 1 at 50.
    const auto y = [](double rate) { return kHeight - kMargin - (kHeight - 2.0 * kMargin) * rate; };

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="sans-serif" font-size="13">
<rect width="{0}" height="{1}" fill="white"/>
<text x="{2}" y="28" font-size="16">The bot's win rate by stage, with its running mean</text>
)",
        kWidth, kHeight, kMargin);
    for (int percent = 0; percent <= 100; percent += kPercentPerTick)
        svg += fmt::format(
            R"(<path d="M{0} {1:.0f}H{2}" stroke="#ddd"/><text x="{0}" y="{1:.0f}" dx="-6" dy="4" text-anchor="end">{3}%</text>
)",
            kMargin, y(percent / 100.0), kWidth - kMargin, percent);
    for (int number = kStagesPerTick; number <= last; number += kStagesPerTick)
        svg += fmt::format(R"(<text x="{:.0f}" y="{:.0f}" dy="20" text-anchor="middle">{}</text>
)",
                           x(number), y(0), number);

    std::string dots;
    std::string mean;
    for (const auto& [number, rate] : winRates) {
        // A stroke this short shows as little more than its round caps, which makes the dot.
        dots += fmt::format("M{:.0f} {:.0f}h.1", x(number), y(rate));
        mean += fmt::format("{:.0f},{:.0f} ", x(number), y(MeanAround(winRates, number)));
    }
    return svg + fmt::format(R"(<path d="{}" stroke="#2a9d9a" stroke-width="4" stroke-linecap="round"/>
<polyline points="{}" fill="none" stroke="#c8551b" stroke-width="2"/>
</svg>
)",
                             dots, mean);
}

} // namespace orlivane
