#pragma once

#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace orlivane {

class GameManager;
class Tables;

struct GameOptions {
    std::uint64_t seed = 1;
    PlatformOptions platform;
    /// Without one the game is silent.
    AudioDevice* audio = nullptr;
};

/// One run of the whole game, which starts at the logo with its World's first step. All that it is given must
/// outlive it. A process may make one run after another, but not two at once.
class Game {
public:
    Game(Resources& resources, Tables& tables, Device& device, const GameOptions& options = {});

    World& GetWorld() { return mWorld; }
    GameManager& Manager() const { return *mManager; }

private:
    Platform mPlatform;
    World mWorld;
    GameManager* mManager;
};

} // namespace orlivane
