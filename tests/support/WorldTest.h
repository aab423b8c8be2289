#pragma once

#include "engine/data/Resources.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace orlivane {

/// An empty world over the baked assets.
class WorldTest : public testing::Test {
protected:
    /// Builds a template given as text, as a root of the scene.
    Object& Make(const std::string& yaml);
    void RunSteps(int steps);
    void RunFor(float seconds);

    Resources resources;
    World world{resources, 1};

private:
    int mTemplates = 0;
};

/// The message of the FatalError that `action` raises; empty if it raises none.
std::string FailureOf(const std::function<void()>& action);

} // namespace orlivane
