#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace orlivane {

/// One line on standard error, about trouble that play survives.
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    std::fputs(fmt::format("orlivane: {}\n", fmt::format(format, std::forward<Args>(args)...)).c_str(),
               stderr);
}

} // namespace orlivane
