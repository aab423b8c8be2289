/*
 * Builds objects from template text in a bare world, steps that world, and turns a fatal error
 * into text for a test to compare.
 */
#include "support/WorldTest.h"

#include "engine/base/FatalError.h"

#include <cmath>

namespace orlivane {

Object& WorldTest::Make(const std::string& yaml) {
    // The counter gives each template a path of its own, so a later one does not replace an
    // earlier one.
    const std::string path = fmt::format("Test{}", ++mTemplates);
    resources.DefineTemplate(path, yaml);
    return world.Instantiate(path);
}

void WorldTest::RunSteps(int steps) {
    for (int i = 0; i < steps; ++i)
        world.Step();
}

void WorldTest::RunFor(float seconds) {
    RunSteps(static_cast<int>(std::lround(seconds / kStepSeconds)));
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FatalError& error) {
        return error.what();
    }
    return {};
}

} // namespace orlivane
