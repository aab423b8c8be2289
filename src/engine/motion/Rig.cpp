/*
 * Flattens a skeleton's template into one list of joints, and tells the pose and sprite of a joint
 * for a clip and a time. Bones are added before parts, and a parent has to be in the list already,
 * so a walk in order meets parents first. The tracks are then laid out by clip and joint, which
 * spares PoseOf and SpriteOf a search by name.
 */
#include "engine/motion/Rig.h"

namespace orlivane {

Rig::Rig(const Data& settings) : mClips(settings["clips"]) {
    for (const Data& bone : settings["bones"].Items())
        AddJoint(bone, bone.Find("parent"));
    for (const Data& part : settings["parts"].Items()) {
        // This reference holds only until the next AddJoint, which may move the joints.
        Joint& joint = AddJoint(part, &part["bone"]);
        joint.sprite = part["sprite"].As<std::string>();
        part.Read("color", joint.rest.color);
        part.Read("additive", joint.additive);
    }
    for (const Clip& clip : mClips.All()) {
        // Starts as all nulls; a joint that the clip has no tracks for keeps its null, and so its
        // rest pose. The other pointers lead into mClips.
        auto& byJoint = mTracks.emplace_back(mJoints.size());
        for (const Tracks& tracks : clip.tracks)
            byJoint[IndexOf(tracks.target, settings["clips"][clip.name])] = &tracks;
    }
}

int Rig::IndexOf(std::string_view name, const Data& place) const {
    const auto joint = std::ranges::find(mJoints, name, &Joint::name);
    if (joint == mJoints.end())
        place.Fail("there is no bone or part \"" + std::string(name) + "\"");
    return static_cast<int>(joint - mJoints.begin());
}

Rig::Pose Rig::PoseOf(int joint, const Clip* clip, float time) const {
    const Pose& rest = mJoints[joint].rest;
    const Tracks* tracks = TracksOf(joint, clip);
    if (!tracks)
        return rest;
    // Keys are relative to the rest pose: positions and rotations add, scales and colours
    // multiply. A rest scale of 2 with a key of 1.5 gives 3, and the fallbacks 0 and 1 change
    // nothing.
    return {rest.position + tracks->position.At(time, Vec2{0}), rest.scale * tracks->scale.At(time, Vec2{1}),
            rest.rotation + tracks->rotation.At(time),
            rest.color * tracks->color.At(time) * Color{}.WithAlpha(tracks->alpha.At(time, 1))};
}

const std::string& Rig::SpriteOf(int joint, const Clip* clip, float time) const {
    const Tracks* tracks = TracksOf(joint, clip);
    return tracks ? tracks->sprite.TextAt(time, mJoints[joint].sprite) : mJoints[joint].sprite;
}

Rig::Joint& Rig::AddJoint(const Data& settings, const Data* parent) {
    if (std::ranges::count(mJoints, settings.Key(), &Joint::name) > 0)
        settings.Fail("\"" + settings.Key() + "\" names a bone already");
    // The search sees only the joints added so far, so a bone can't name itself or a later one as
    // its parent. A root has -1.
    Joint joint{settings.Key(), parent ? IndexOf(parent->As<std::string>(), *parent) : -1};
    settings.Read("position", joint.rest.position);
    settings.Read("scale", joint.rest.scale);
    settings.Read("rotation", joint.rest.rotation);
    return mJoints.emplace_back(std::move(joint));
}

const Tracks* Rig::TracksOf(int joint, const Clip* clip) const {
    // The clip's index is its distance from the first, so it must be one of this rig's own
    // Clips().
    return clip ? mTracks[clip - mClips.All().data()][joint] : nullptr;
}

} // namespace orlivane
