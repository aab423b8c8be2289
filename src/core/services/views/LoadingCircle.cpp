/*
 * Turns its object by 400 degrees a second, one turn in 0.9 seconds, and shows or hides itself by
 * switching that whole object.
 */
#include "core/services/views/LoadingCircle.h"

#include "engine/scene/World.h"

namespace orlivane {
namespace {

constexpr float kDegreesPerSecond = 400;

} // namespace

void LoadingCircle::SetActive(bool value) const {
    Owner().SetActive(value);
}

bool LoadingCircle::activeSelf() const {
    return Owner().IsActive();
}

void LoadingCircle::Step() {
    const float turned = Owner().LocalRotation() + kDegreesPerSecond * GetWorld().Time().Delta();
    // The wrap keeps the angle small: 355 plus a step of 8 is stored as 3.
    Owner().SetLocalRotation(std::fmod(turned, 360.f));
}

} // namespace orlivane
