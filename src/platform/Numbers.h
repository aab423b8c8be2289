#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace orlivane {

/// Nothing unless the whole text is a decimal number that fits.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

/// A count of coins or items after a gain or a loss: it stops at 0 and at the largest int.
constexpr int SaturatingAdd(int count, int change) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{count} + change, 0, std::numeric_limits<int>::max()));
}

} // namespace orlivane
