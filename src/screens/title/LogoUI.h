#pragma once

#include "core/ui/UIContainer.h"

namespace orlivane {

/// The first screen. It only waits, while the tables load, and then asks for the title.
class LogoUI final : public UIContainer {
private:
    static constexpr float mfDelayTime = 2;

    void OnStart() override;
};

} // namespace orlivane
