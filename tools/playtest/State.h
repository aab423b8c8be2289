#pragma once

#include <string>

namespace orlivane {

class Driver;

/// What the `state` command prints: one line of JSON, without its line break.
std::string StateOf(Driver& driver);

} // namespace orlivane
