#pragma once

#include "StageTest.h"

namespace orlivane {

/// For the lobby and the popups that deal in coins and boosters.
class MenuTest : public StageTest {
protected:
    struct Player {
        int clearLevel = 0;
        int coins = 500;
        int stars = 0;
        bool hasHadDailyBonus = true;
        bool seesInterstitials = false;
    };

    /// Saves that progress, starts the game anew with it and stops at the title.
    void StartAs(const Player& player);
    /// The same, on into the lobby, until that or something over it awaits the player.
    void EnterLobby(const Player& player);
    /// Sees the rewarded advert that is up to its end, and closes it.
    void WatchAdvert();

    /// The object at a path of the lobby.
    Object& InLobby(std::string_view path);
    /// The count on the lobby's purse.
    std::string LobbyCoins();
    /// The pick axes, carpets and rainbows in stock.
    std::array<int, 3> Items();
    /// The options of each app event of that name, as "scene_game item_1 3".
    std::vector<std::string> Logged(std::string_view event) const;
};

} // namespace orlivane
