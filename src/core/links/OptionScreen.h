#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// What the core knows of the options popup.
class OptionScreen : public UIContainer {
public:
    /// Redraws the sign-in button.
    virtual void LogInOutTextSetting() = 0;
};

} // namespace orlivane
