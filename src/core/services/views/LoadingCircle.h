#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// Spins while a request is under way. It takes no touches, since a request may wait for ever.
class LoadingCircle final : public Component {
public:
    void SetActive(bool value) const;
    bool activeSelf() const;

private:
    void Step() override;
};

} // namespace orlivane
