/*
 * Reads the running game into one JSON object without stepping it. The keys keep the order in
 * which they are added, so two states can be compared as text.
 */
#include "playtest/State.h"

#include "playtest/Driver.h"
#include "screens/GameManager.h"

#include <nlohmann/json.hpp>

namespace orlivane {

std::string StateOf(Driver& driver) {
    using Json = nlohmann::ordered_json;
    const GameManager& game = driver.Manager();
    // Outside a stage the map, moves and score are given as 0, whatever the manager's fields hold.
    const bool inStage = game.mGameState != GameState::None;
    Json state{
        {"scene", driver.GetWorld().SceneName()},
        {"popups", driver.Popups()},
        {"game_state", NameOf(game.mGameState)},
        {"stage", game.miStageNo},
        {"map", inStage ? game.miCurFieldMapsIndex : 0},
        {"moves", inStage ? game.miMoveCount : 0},
        {"score", inStage ? game.miTargetScore : 0},
        {"coins", game.iCoin()},
        {"items", {game.GetItemNum(0), game.GetItemNum(1), game.GetItemNum(2)}},
        {"clear_level", game.iClearLevel()},
    };
    // Created up front, so the four keys exist even when there are no cells. The arrays run in
    // parallel: the same index is the same cell in each.
    for (const char* layer : {"block", "special", "back", "front"})
        state[layer] = Json::array();
    for (const CellData* cell : game.Cells()) {
        // A block that is no longer alive counts as none, in both the block and the special layer.
        const BlockData* block = cell->Block() && cell->Block()->IsAlive() ? cell->Block() : nullptr;
        state["block"].push_back(block ? block->mType : BlockType::None);
        state["special"].push_back(block ? block->mSType : SBlockType::None);
        state["back"].push_back(cell->mBType);
        state["front"].push_back(cell->mFType);
    }
    // The key is present only while the game is quitting.
    if (driver.GetWorld().IsQuitting())
        state["quit"] = true;
    return state.dump();
}

} // namespace orlivane
