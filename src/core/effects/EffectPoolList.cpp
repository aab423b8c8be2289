/*
 * Copies seven template paths out of the settings into strings that this component owns.
 * EffectManager takes views of the last two while it fills its blast pools, so they must not
 * change meanwhile.
 */
#include "core/effects/EffectPoolList.h"

#include "engine/data/Data.h"

namespace orlivane {

void EffectPoolList::Load(const Data& settings) {
    oBlockPrefab = settings["block"].As<std::string>();
    oPangBlockPrefab = settings["pangBlock"].As<std::string>();
    oPangBlock2Prefab = settings["pangBlock2"].As<std::string>();
    oPangBombPrefab = settings["pangBomb"].As<std::string>();
    oPangBomb2Prefab = settings["pangBomb2"].As<std::string>();
    oPangBombEffect = settings["pangBombEffect"].As<std::string>();
    oPangBomb2Effect = settings["pangBomb2Effect"].As<std::string>();
}

} // namespace orlivane
