#pragma once

#include "engine/motion/Rig.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace orlivane {

class Atlases;
struct SpriteFrame;

/// A figure of sprite parts on keyframed bones. Each time it becomes live it starts the template's clip, if
/// it names one. The pose is worked out from the clock only when it is drawn or asked for.
class Skeleton final : public Widget {
public:
    /// A clip has reached its end, which a looping one does on every round. It may set another.
    std::function<void(std::string_view clip)> onComplete;

    /// From its start, blending out of the clip before. A FatalError if there is no such clip.
    void SetAnimation(std::string_view name, bool loop);
    /// Empty before the first.
    std::string_view AnimationName() const;

    const Rig& GetRig() const { return *mRig; }
    /// From the space of a bone or part to the object's.
    Affine JointTransform(int joint) const;

    void Draw(Canvas& canvas) const override;
    bool DrawsOnAnyThread() const override { return true; }

protected:
    void Load(const Data& settings) override;
    void OnEnable() override;
    void Step() override;

private:
    struct Playing {
        float TimeAt(double now) const { return clip ? clip->TimeAfter(now - start, loop) : 0; }

        const Clip* clip = nullptr;
        double start = 0;
        bool loop = false;
        int rounds = 0;
    };

    double Now() const;
    Rig::Pose PoseOf(int joint) const;

    /// The sprite that a part showed when last drawn, by the name that the rig gave it.
    struct Shown {
        const std::string* name = nullptr;
        const SpriteFrame* frame = nullptr;
    };

    const Rig* mRig = nullptr;
    const Atlases* mSprites = nullptr;
    const Clip* mDefault = nullptr;
    Playing mCurrent;
    Playing mPrevious;
    float mBlendSeconds = 0.15f;
    bool mRealTime = false;
    // For drawing, kept for their memory.
    mutable std::vector<Affine> mPlaces;
    mutable std::vector<Shown> mShown;
};

} // namespace orlivane
