/*
 * Moves a component through its life: Create and Destroy each take effect at most once, and
 * UpdateLiveness turns created, enabled and active into OnEnable or OnDisable. UpdateSlots keeps
 * the world's step lists in line, so that a component has a place there just while it is live,
 * started and wants the call.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace orlivane {

World& Component::GetWorld() const {
    return mOwner->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    UpdateLiveness();
}

void Component::LateStep() {
    mLateStep.wanted = false;
    UpdateSlots();
}

void Component::SetStepping(bool stepping) {
    mStep.wanted = stepping;
    UpdateSlots();
}

void Component::Create() {
    if (mCreated || HasEnded())
        return;
    mCreated = true;
    OnCreate();
}

void Component::Destroy() {
    if (HasEnded())
        return;
    UpdateLiveness(); // its OnDisable is still due if it is destroyed by the OnDisable of another
    End();
    if (mCreated)
        OnDestroy();
}

void Component::UpdateLiveness() {
    const bool live = mCreated && mEnabled && mOwner->IsActiveInHierarchy();
    if (live == mLive)
        return;
    // Set before the hooks, so that a hook that calls SetEnabled is compared with the new state.
    mLive = live;
    UpdateSlots();
    if (live && !mStarted)
        GetWorld().mUnstarted.emplace_back(this);
    live ? OnEnable() : OnDisable();
}

void Component::UpdateSlots() {
    if (!mOwner)
        return; // still in its constructor
    World& world = GetWorld();
    world.mSteps.Place(*this, mLive && mStarted && mStep.wanted);
    world.mLateSteps.Place(*this, mLive && mStarted && mLateStep.wanted);
}

} // namespace orlivane
