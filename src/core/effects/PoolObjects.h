#pragma once

namespace orlivane {

class EffectPoolList;
class Object;

/// The parents of everything pooled. They are there from the title on, and outlive the scenes.
class PoolObjects {
public:
    const EffectPoolList* mEffectPoolList = nullptr;
    Object* mPoolBlockList = nullptr;
    Object* mPoolPangBlockList = nullptr;
    Object* mPoolEffectList = nullptr;
    Object* mPoolMissionBlockList = nullptr;
    Object* mPoolColorBombBeam = nullptr;

protected:
    void FindPools(const Object& poolList);
};

} // namespace orlivane
