/*
 * Looks up the parents of the pooled objects by child name. The pointers are borrowed, which is
 * why GameCore::KeepRoots passes in an object already kept across scenes.
 */
#include "core/effects/PoolObjects.h"

#include "core/effects/EffectPoolList.h"
#include "engine/scene/Object.h"

namespace orlivane {

void PoolObjects::FindPools(const Object& poolList) {
    mEffectPoolList = &poolList.Get<EffectPoolList>();
    mPoolBlockList = &poolList.Child("Block");
    mPoolPangBlockList = &poolList.Child("PangBlock");
    mPoolEffectList = &poolList.Child("Effect");
    mPoolMissionBlockList = &poolList.Child("MissionBlock");
    mPoolColorBombBeam = &poolList.Child("ColorBombBeam");
}

} // namespace orlivane
