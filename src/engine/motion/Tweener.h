#pragma once

#include "engine/motion/Puppet.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace orlivane {

/// Moves its object between two poses that the template gives, for as long as it is enabled. Disabling it
/// leaves the object as it stands. It stays enabled when it has finished.
class Tweener final : public Component {
public:
    /// A play of the style `once` has reached its end, in either direction. It may replace itself.
    std::function<void()> onFinished;

    /// Both enable it, and go on from where it stands.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Puts the object in the `from` pose, enabled or not.
    void ResetToBeginning();
    void PlayFromBeginning();

protected:
    void Load(const Data& settings) override;
    void OnEnable() override;
    void Step() override;

private:
    struct Settings;

    void Play(int direction);
    void Pose();

    const Settings* mSettings = nullptr;
    std::optional<Puppet> mPuppet;
    double mTime = 0;
    int mDirection = 1;
};

} // namespace orlivane
