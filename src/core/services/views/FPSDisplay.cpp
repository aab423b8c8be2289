/*
 * Shows a running average of the step time and the frame rate that follows from it.
 */
#include "core/services/views/FPSDisplay.h"

#include "engine/scene/World.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

constexpr float kSmoothing = 0.1f;

} // namespace

void FPSDisplay::Step() {
    // Each step moves the average a tenth of the way to the newest time. It starts from 0, so with
    // steady steps of 20 ms it reads 2.0 ms, then 3.8 ms, and nears 20 over the next few dozen.
    deltaTime += (GetWorld().Time().Delta() - deltaTime) * kSmoothing;
    Owner()
        .Get<Label>("FPS_Label")
        .SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

} // namespace orlivane
