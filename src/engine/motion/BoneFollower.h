#pragma once

#include "engine/scene/Component.h"

namespace orlivane {

class Skeleton;

/// Keeps its object on a bone of a Skeleton elsewhere in the tree. It takes the position only.
class BoneFollower final : public Component {
protected:
    void Load(const Data& settings) override;
    void OnStart() override;
    void LateStep() override;

private:
    const Data* mPath = nullptr;
    const Data* mBoneName = nullptr;
    Handle<Skeleton> mSkeleton;
    int mBone = 0;
};

} // namespace orlivane
