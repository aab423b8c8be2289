#pragma once

#include <functional>
#include <string_view>

namespace orlivane {

class Object;

/// Fills a grid anew with one object of a template for each goal of the stage. The template's "GoalIcon"
/// gets the goal's picture, and `finish` does the rest.
void ListGoals(Object& grid, std::string_view templatePath,
               const std::function<void(Object&, int slot)>& finish);

} // namespace orlivane
