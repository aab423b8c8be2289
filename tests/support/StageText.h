#pragma once

#include <string>

namespace orlivane {

/// So many rows of a map in a test's stage text, each after "; ", which the test turns into a line break.
inline std::string Rows(int count, const std::string& row) {
    return count ? "; " + row + Rows(count - 1, row) : "";
}

} // namespace orlivane
