#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

class SoundSource;

/// Plays the SoundSource beside it when its object first appears, and with `playOnAwake` each time it does.
/// It heeds the player's switches, and is softer when many of its clip start together.
class KV_SoundEffect final : public Component {
public:
    enum class eAudioSourceType { effect, bgm };

    /// The player has flipped the switch for one kind: if that is its own, it stops or starts.
    void FollowSwitch(eAudioSourceType switched);

private:
    void Load(const Data& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void LateStep() override;
    void OnDisable() override { bPlayCheck = false; }
    void OnDestroy() override;

    bool IsSwitchedOff() const;

    SoundSource* audioSource = nullptr;
    eAudioSourceType soundType = eAudioSourceType::effect;
    bool playOnAwake = false;
    float delay = 0;
    /// A play is due at the end of this step.
    bool bPlayCheck = false;
};

} // namespace orlivane
