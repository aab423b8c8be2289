#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// What the core knows of the in-game screen.
class FieldScreen : public UIContainer {
public:
    /// Builds and opens the stage that was just reset.
    virtual void StartStage() = 0;

    /// The goal popup is up.
    bool bShowMission = false;
};

} // namespace orlivane
