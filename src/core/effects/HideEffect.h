#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

/// Switches a pooled effect off again, `time` seconds of game time after it was shown.
class HideEffect final : public Component {
public:
    /// Plays the effect from its start, also if it is still showing.
    void Show();
    void OffHideAni();

private:
    void Load(const Data& settings) override;
    void Step() override;
    /// An effect that is switched off early must not count on when it is next switched on.
    void OnDisable() override { mfHideTime = 0; }

    float mf_HideTime = 0.5f;
    /// The time left; 0 while not counting.
    float mfHideTime = 0;
};

} // namespace orlivane
