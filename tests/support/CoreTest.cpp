/*
 * Brings up the game core at its title and steps its world by count or by seconds.
 */
#include "support/CoreTest.h"

#include <fmt/core.h>

#include <cmath>

namespace orlivane {

void CoreTest::Boot() {
    // A second call destroys the old world here before building the new one, while the platform
    // and the tables stay.
    world.emplace(resources, 1);
    world->SetAudio(audio);
    world->Create("GameManager Instance").Add<GameCore>(platform, tables, board, popups);
    for (const char* root : {"Roots/Popups", "Roots/Loading", "Roots/PoolList"})
        world->Instantiate(root);
    Core().InitTitle();
}

Object& CoreTest::Make(const std::string& yaml) {
    const std::string path = fmt::format("Test{}", ++mTemplates);
    resources.DefineTemplate(path, yaml);
    return world->Instantiate(path);
}

void CoreTest::RunSteps(int steps) {
    for (int i = 0; i < steps; ++i)
        world->Step();
}

void CoreTest::RunFor(float seconds) {
    // Rounded, because cutting a quotient such as 2.9999 would lose a step.
    RunSteps(static_cast<int>(std::lround(seconds / kStepSeconds)));
}

} // namespace orlivane
