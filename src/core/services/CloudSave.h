#pragma once

#include "platform/device/DateTime.h"

#include <array>
#include <vector>

namespace orlivane {

/// The progress that a saved game carries. As text it is one JSON object in which every number is a string.
struct CloudSave {
    std::string playerId;
    int clearLevel = 0;
    int coins = 0;
    int adTime = 0;
    DateTime attendTime;
    std::array<int, 3> items{};
    /// The best stars of stage 1, stage 2 and so on.
    std::vector<int> stars;

    /// Nothing unless every value is there and within its range.
    static std::optional<CloudSave> Parse(std::string_view text);
    std::string Text() const;
};

} // namespace orlivane
