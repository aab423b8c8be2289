#pragma once

#include "engine/base/Random.h"

#include <iterator>
#include <string>

namespace orlivane {

/// Spoils good samples, in ways that the seed alone decides.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : mDice(seed) {}

    /// A few changes of any kind, mostly one, so that many inputs get past a reader's first checks.
    std::string Spoil(std::string text);
    /// Changes bytes where they are, for a format in which everything has its place.
    std::string Dent(std::string bytes);

    bool OneIn(int count) { return Below(count) == 0; }
    /// 0 if `end` is.
    std::size_t Below(std::size_t end) { return mDice.Range(0, static_cast<int>(end)); }
    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    void Change(std::string& text);
    void ReplaceWord(std::string& text, std::size_t at, std::string_view word);

    Random mDice;
};

} // namespace orlivane
