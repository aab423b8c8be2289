#pragma once

#include <map>
#include <string>

namespace orlivane {

/// From the lines that `playtest stages` prints.
std::map<int, double> WinRatesIn(const std::string& results);

/// An SVG picture of the share of runs won, 0 to 1, by stage number.
std::string PlotWinRates(const std::map<int, double>& winRates);

} // namespace orlivane
