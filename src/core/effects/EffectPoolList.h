#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace orlivane {

/// On the "PoolList" object: the paths of the templates that the board's pools are filled from.
class EffectPoolList final : public Component {
public:
    std::string oBlockPrefab;
    /// The flying blasts: line, line and bomb, bomb, and bomb and bomb.
    std::string oPangBlockPrefab;
    std::string oPangBlock2Prefab;
    std::string oPangBombPrefab;
    std::string oPangBomb2Prefab;
    /// The effects Bomb_Blast and BombBomb_Blast.
    std::string oPangBombEffect;
    std::string oPangBomb2Effect;

private:
    void Load(const Data& settings) override;
};

} // namespace orlivane
