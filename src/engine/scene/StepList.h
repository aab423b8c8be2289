#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace orlivane {

/// The components that get one per-step hook, in the order they joined. They may come and go during a run;
/// one that joins then waits for the next.
class StepList {
public:
    StepList(Component::Slot Component::*slot, void (Component::*hook)()) : mSlot(slot), mHook(hook) {}

    void Place(Component& component, bool inList);
    void Run();

private:
    void CloseGaps();

    Component::Slot Component::*mSlot;
    void (Component::*mHook)();
    std::vector<Component*> mComponents;
    bool mHasGaps = false;
};

} // namespace orlivane
