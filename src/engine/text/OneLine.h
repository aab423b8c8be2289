#pragma once

#include <string>
#include <string_view>

namespace orlivane {

/// A text from outside the game, such as a player's name, fit to be shown on one line: every run of line
/// breaks, tabs, spaces and other control characters becomes one space, and none is left at either end.
/// What can't be shown is dropped: broken UTF-8, characters of private or no meaning, the invisible ones that
/// reorder or hide text, and marks piled on a letter past the few that any language puts there.
std::string OneLine(std::string_view text);

} // namespace orlivane
