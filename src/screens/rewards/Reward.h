#pragma once

#include "screens/BtnSkill.h"

#include <optional>

namespace orlivane {

/// What the star box or the daily bonus gives: some of one booster, or coins.
struct Reward {
    /// None for coins.
    std::optional<BtnSkill> booster;
    int amount = 0;

    bool IsCoins() const { return !booster; }
    std::string Icon() const;
    Reward Doubled() const { return {booster, 2 * amount}; }
    /// Pays it, and logs where it came from and whether an advert had a part in it.
    void Grant(const std::string& place, bool forAdvert) const;

    bool operator==(const Reward&) const = default;
};

} // namespace orlivane
