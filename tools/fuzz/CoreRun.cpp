#include "fuzz/CoreRun.h"

namespace orlivane {

namespace {

/// Enough for a sign-in, an open and a read, one after another.
constexpr int kSettlingSteps = 5;

} // namespace

GameCore& CoreRun::Start() {
    BoardLink& board = *this;
    PopupOpeners& popups = *this;
    auto& core = mWorld.Create("GameManager Instance").Add<GameCore>(platform, mAssets.tables, board, popups);
    while (!core.CompliteLoad)
        mWorld.Step();
    return core;
}

void CoreRun::Settle() {
    for (int step = 0; step < kSettlingSteps; ++step)
        mWorld.Step();
}

} // namespace orlivane
