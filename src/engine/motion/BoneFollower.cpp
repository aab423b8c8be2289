/*
 * Keeps an object at a bone's origin: OnStart resolves the template's path and bone name once, and
 * each LateStep then copies the bone's current world position.
 */
#include "engine/motion/BoneFollower.h"

#include "engine/motion/Skeleton.h"
#include "engine/scene/Object.h"

namespace orlivane {

void BoneFollower::Load(const Data& settings) {
    mPath = &settings["skeleton"];
    mBoneName = &settings["bone"];
}

void BoneFollower::OnStart() {
    const Object* base = &Owner();
    std::string path = mPath->As<std::string>();
    // "../../Body" climbs two parents and leaves "Body" to be looked up from there.
    for (; path.starts_with(".."); path.erase(0, std::string_view("../").size()))
        if (base = base->Parent(); !base)
            mPath->Fail("the path leads out of the tree");

    mSkeleton = base->Get<Skeleton>(path);
    mBone = mSkeleton->GetRig().IndexOf(mBoneName->As<std::string>(), *mBoneName);
    // Places the object at once, without waiting for the next LateStep.
    LateStep();
}

void BoneFollower::LateStep() {
    if (const Skeleton* skeleton = mSkeleton.Get())
        Owner().SetWorldPosition(skeleton->Owner().WorldTransform() * skeleton->JointTransform(mBone).origin);
}

} // namespace orlivane
