#pragma once

#include "engine/base/Random.h"

#include <iterator>
#include <utility>

/// Draws that come out the same with every standard library.
namespace orlivane {

inline bool OneIn(int count, Random& random) {
    return random.Range(0, count) == 0;
}

const auto& AnyOf(const auto& choices, Random& random) {
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

auto Shuffled(auto items, Random& random) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
        std::swap(items[last], items[random.Range(0, last + 1)]);
    return items;
}

} // namespace orlivane
