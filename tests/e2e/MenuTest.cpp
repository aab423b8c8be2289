/*
 * Puts a player's progress in place through the game's own manager and reaches the lobby by taps,
 * as a player would. The purse, the stock and the event log are then read back as plain values for
 * tests to compare.
 */
#include "MenuTest.h"

#include "core/links/LobbyScreen.h"
#include "core/services/AdmobManager.h"
#include "engine/base/Files.h"
#include "engine/ui/Label.h"
#include "platform/analytics/EventLog.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace orlivane {

void MenuTest::StartAs(const Player& player) {
    // The first start provides the manager to save through; the second makes the game begin again
    // from what was saved.
    Play("start");
    Manager().SetClearLevel(player.clearLevel);
    Manager().SetCoin(player.coins);
    Manager().SetStarBoxCount(player.stars);
    Manager().SetAttendTime(player.hasHadDailyBonus ? driver.device.now : DateTime{});
    Manager().Services().Plain().SetBool(AdmobManager::kNoAdsKey, !player.seesInterstitials);
    Play("start");
}

void MenuTest::EnterLobby(const Player& player) {
    StartAs(player);
    Play("tap Btn_Start; settle");
}

void MenuTest::WatchAdvert() {
    Play("wait 6; tap BtnAdvertClose; settle");
}

Object& MenuTest::InLobby(std::string_view path) {
    return Manager().mLobbyUI->Owner().Child(path);
}

std::string MenuTest::LobbyCoins() {
    return InLobby("Top/Field_Gold/Label").Get<Label>().Text();
}

std::array<int, 3> MenuTest::Items() {
    return {Manager().GetItemNum(0), Manager().GetItemNum(1), Manager().GetItemNum(2)};
}

std::vector<std::string> MenuTest::Logged(std::string_view event) const {
    std::vector<std::string> found;
    std::istringstream log(ReadFile(EventLog(driver.device).File()));
    for (std::string line; std::getline(log, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["name"] != event)
            continue;
        std::string options;
        // Keys come in alphabetical order, not the order logged. Strings go in without the quotes
        // that dump() would add, so option1 "a" and option2 3 give "a 3".
        for (const auto& [key, value] : entry["parameters"].items())
            if (key.starts_with("option"))
                options += (options.empty() ? "" : " ") +
                           (value.is_string() ? value.get<std::string>() : value.dump());
        // An event with no options still adds an empty string, so the size counts the events.
        found.push_back(options);
    }
    return found;
}

} // namespace orlivane
