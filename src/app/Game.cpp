/*
 * Starts a run: connects the optional sound, hangs the GameManager on an object in the world, and
 * then loads the logo scene.
 */
#include "app/Game.h"

#include "screens/GameManager.h"

namespace orlivane {

Game::Game(Resources& resources, Tables& tables, Device& device, const GameOptions& options)
    : mPlatform(device, options.platform), mWorld(resources, options.seed) {
    if (options.audio)
        mWorld.SetAudio(*options.audio);
    mManager = &mWorld.Create("GameManager Instance").Add<GameManager>(mPlatform, tables);
    mWorld.LoadScene("Logo");
}

} // namespace orlivane
