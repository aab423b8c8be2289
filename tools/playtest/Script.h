#pragma once

#include <iosfwd>

namespace orlivane {

class Driver;

/// Runs a script of one command a line; blank lines and those that start with "#" are skipped. A command that
/// fails is a FatalError that names its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& results);

} // namespace orlivane
