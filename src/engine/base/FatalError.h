#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace orlivane {

/// Something the program cannot go on without: a missing or malformed asset, no display. Only `main` catches
/// it, to print the message, which is one line that names the file or the cause.
class FatalError : public std::runtime_error {
public:
    template <class... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace orlivane
