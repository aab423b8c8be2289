#pragma once

#include <string>

namespace orlivane {

/// The boosters: the pick axe, the carpet and the rainbow. The value is also the index of its stock.
enum class BtnSkill { Item1, Item2, Item3 };

constexpr int BoosterIndex(BtnSkill booster) {
    return static_cast<int>(booster);
}

/// Its sprite, and also the id of its name in the shop.
inline std::string BoosterIcon(BtnSkill booster) {
    return "bottom_btn_0" + std::to_string(BoosterIndex(booster) + 1);
}

/// As analytics events spell it.
inline std::string BoosterEventName(BtnSkill booster) {
    return "item_" + std::to_string(BoosterIndex(booster) + 1);
}

} // namespace orlivane
