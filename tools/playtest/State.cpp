#include "playtest/State.h"

#include "playtest/Driver.h"
#include "screens/GameManager.h"

#include <nlohmann/json.hpp>

namespace orlivane {

std::string StateOf(Driver& driver) {
    using Json = nlohmann::ordered_json;
    const GameManager& game = driver.Manager();
    Json state{
        {"scene", driver.GetWorld().SceneName()},
        {"popups", driver.Popups()},
        {"game_state", "None"},
        {"stage", game.miStageNo},
        {"map", 0},
        {"moves", 0},
        {"score", 0},
        {"coins", game.iCoin()},
        {"items", {game.GetItemNum(0), game.GetItemNum(1), game.GetItemNum(2)}},
        {"clear_level", game.iClearLevel()},
    };
    for (const char* layer : {"block", "special", "back", "front"})
        state[layer] = Json::array();
    if (driver.GetWorld().IsQuitting())
        state["quit"] = true;
    return state.dump();
}

} // namespace orlivane
