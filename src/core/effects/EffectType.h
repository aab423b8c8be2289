/*
 * Names the pooled effects and declares the lookups from board pieces to them. The values double
 * as indices, into the pools of EffectManager and the rows of kEffectTemplates, so a new effect
 * needs a row at the same position there.
 */
#pragma once

#include "core/kinds/BlockType.h"
#include "core/kinds/SBlockType.h"
#include "core/kinds/TileType.h"

namespace orlivane {

/// The pooled effects; Max stands for none.
enum class EffectType {
    // Values count up from 0 without gaps; inserting one shifts all that follow.
    VLine,
    HLine,
    Bomb,
    ColorBomb,
    ColorBombSpriteAni,
    IdleTwinkle,
    RedBlock,
    OrangeBlock,
    YellowBlock,
    GreenBlock,
    BlueBlock,
    PurpleBlock,
    Pot_White,
    Pot_Red,
    Pot_Orange,
    Pot_Yellow,
    Pot_Green,
    Pot_Blue,
    Pot_Purple,
    FSlate,
    FSlate_Red,
    FSlate_Orange,
    FSlate_Yellow,
    FSlate_Green,
    FSlate_Blue,
    FSlate_Purple,
    Ice,
    Prison,
    BSlateLv1,
    BSlateLv2,
    Cave,
    JewelDust,
    PickAxe,
    Bomb_Blast,
    BombBomb_Blast,
    ColorBomb_AfterParticle,
    Marble,
    Boost_1,
    Crayon_box_particle,
    GoldBox_particle,
    Iron_Box_particleA,
    Iron_Box_particleB,
    MuzzleFireballBlue,
    MagicMissileBlue,
    ExplosionFireballBlue,
    multi_appear,
    multi_disappear,
    tile_deflect,
    bubbleshooter_appear,
    combolight_on,
    combolight_complete,
    combolight_box_particle,
    jewel_tile_particle,
    // Must stay last: its value, 53, is also the number of effects and the first pool number after
    // them.
    Max,
};

// The effect of something breaking.
EffectType GetEffectTypeByBlockType(BlockType type);
EffectType GetEffectTypeByBlockType(SBlockType type);
EffectType GetEffectTypeByBlockType(TileType type);

} // namespace orlivane
