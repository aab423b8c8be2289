#pragma once

#include <string>
#include <string_view>

namespace orlivane {

/// A text from outside the game, such as a player's name, fit to be shown on one line: every run of line
/// breaks, tabs, other control characters and spaces becomes one space, and none is left at either end.
/// Anything else, broken UTF-8 included, is kept for the typesetter to deal with.
std::string OneLine(std::string_view text);

} // namespace orlivane
