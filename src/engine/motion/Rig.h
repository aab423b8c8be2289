#pragma once

#include "engine/motion/Clip.h"

namespace orlivane {

/// The bones, parts and clips of a Skeleton's template, read once for all its instances.
class Rig {
public:
    /// A place within the parent bone, and a tint.
    struct Pose {
        Affine Transform() const { return Affine::From(position, rotation, scale); }

        Vec2 position{0};
        Vec2 scale{1};
        float rotation = 0;
        Color color;
    };

    /// A bone, or a part, which is a leaf that has a sprite.
    struct Joint {
        std::string name;
        int parent = -1;
        Pose rest;
        std::string sprite;
        bool additive = false;
    };

    explicit Rig(const Data& settings);

    /// The bones, parents first, and then the parts from back to front.
    const std::vector<Joint>& Joints() const { return mJoints; }
    /// A FatalError that points at `place` if there is none.
    int IndexOf(std::string_view name, const Data& place) const;
    const ClipSet& Clips() const { return mClips; }

    /// With no clip, both give the rest pose. The sprite's name stands in the rig for as long as it lasts.
    Pose PoseOf(int joint, const Clip* clip, float time) const;
    const std::string& SpriteOf(int joint, const Clip* clip, float time) const;

private:
    Joint& AddJoint(const Data& settings, const Data* parent);
    const Tracks* TracksOf(int joint, const Clip* clip) const;

    std::vector<Joint> mJoints;
    ClipSet mClips;
    std::vector<std::vector<const Tracks*>> mTracks; // by clip, then by joint
};

} // namespace orlivane
