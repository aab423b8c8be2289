#pragma once

#include "engine/scene/Routine.h"

namespace orlivane {

/// The logo that celebrates a cleared stage. Its motion is the template's clip, which starts as it is shown.
class ClearLogo {
public:
    explicit ClearLogo(Object& logo) : mLogoObj(logo) {}

    /// Plays it, lets the finale begin as it starts to shrink, and hides it.
    void ClearLogoProgress();
    void Hide() const;

private:
    Routine Play() const;

    Object& mLogoObj;
};

} // namespace orlivane
