#pragma once

#include "engine/motion/Puppet.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace orlivane {

class ClipSet;
struct Clip;

/// Plays the template's keyframed clips on its object and that object's descendants, one clip at a time. Each
/// time it becomes live it starts its default clip, if it has one. A clip that ends holds its last pose.
class Animator final : public Component {
public:
    /// From its start, with the first pose shown at once. A FatalError if there is no such clip.
    void Play(std::string_view clip);
    /// Plays the clip that the template's `switches` give for that value, unless it is the current one.
    void SetBool(std::string_view name, bool value);
    /// Empty before the first play.
    std::string_view CurrentClip() const;

protected:
    void Load(const Data& settings) override;
    void OnEnable() override;
    void Step() override;

private:
    void Start(const Clip& clip);
    void Pose() const;

    const Data* mSettings = nullptr;
    const ClipSet* mClips = nullptr;
    const Clip* mDefault = nullptr;
    const Clip* mClip = nullptr;
    std::vector<Puppet> mPuppets;
    double mTime = 0;
    float mSpeed = 1;
    bool mRealTime = false;
};

} // namespace orlivane
