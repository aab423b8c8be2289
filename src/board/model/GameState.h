#pragma once

#include <string_view>

namespace orlivane {

enum class GameState {
    None,          ///< outside a stage
    MapLookAround, ///< the tutorial and the goals are shown
    MapMove,       ///< the view pans to the next map
    InputWait,     ///< the player may move
    DragWait,      ///< a swap is moving
    DragBackWait,  ///< a swap that made no match is moving back
    BlockWait,     ///< blasts run and blocks fall
    Matching,      ///< the board is searched for matches
    ResultClear,
    ResultFail, ///< out of moves, or a dead end
    Finale,
    ShuffleWait,
};

constexpr std::string_view NameOf(GameState state) {
    constexpr std::string_view kNames[] = {"None",        "MapLookAround", "MapMove",   "InputWait",
                                           "DragWait",    "DragBackWait",  "BlockWait", "Matching",
                                           "ResultClear", "ResultFail",    "Finale",    "ShuffleWait"};
    return kNames[static_cast<int>(state)];
}

} // namespace orlivane
