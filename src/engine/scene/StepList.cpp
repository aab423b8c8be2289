/*
 * Calls one hook on each listed component, whose slot holds its index in the list, negative while
 * it is not listed.
 */
#include "engine/scene/StepList.h"

namespace orlivane {

void StepList::Place(Component& component, bool inList) {
    int& index = (component.*mSlot).index;
    if (inList && index < 0) {
        index = static_cast<int>(mComponents.size());
        mComponents.push_back(&component);
    } else if (!inList && index >= 0) {
        // Only nulled, so that a run in progress keeps its indices.
        mComponents[index] = nullptr;
        index = -1;
        mHasGaps = true;
    }
}

void StepList::Run() {
    if (mHasGaps)
        CloseGaps();
    for (std::size_t i = 0, count = mComponents.size(); i < count; ++i)
        if (Component* component = mComponents[i])
            (component->*mHook)();
}

void StepList::CloseGaps() {
    std::erase(mComponents, nullptr);
    // In [A, null, C], C moves from 2 to 1; with a stale index, Place would null the wrong entry.
    for (int index = 0; Component * component : mComponents)
        (component->*mSlot).index = index++;
    mHasGaps = false;
}

} // namespace orlivane
