/*
 * Gives the template path and the pool size of each pooled effect. EffectManager::RecipeOf uses
 * the number of an effect directly as the row index and does not search, so row n must describe
 * the effect whose value is n: Ice is 26 and therefore has the 27th row. The array takes its
 * length from its rows and nothing here compares that with EffectType::Max, so the enum and the
 * table have to be edited together, at the same position.
 */
#pragma once

#include "core/effects/EffectType.h"

#include <string_view>

namespace orlivane {

// One row of the table. RecipeOf unpacks it by position, as type, path and copies, and so do the
// braces of the rows, so reordering the fields means changing both. The parent is not part of a
// row, since all effects listed here share the one "Effect" object as their parent.
struct EffectTemplate {
    // Not used to find the row, only to recognise the two bomb blasts once the row is read.
    // Swapping the rows of Ice and Prison would therefore raise no error, but pool 26 would hold
    // prison effects and pool 27 ice.
    EffectType type;
    /// Empty for the two bomb blasts, whose templates the EffectPoolList names.
    std::string_view path;
    // The fixed size of the ring, not a starting size, and at least 1, since a ring must not be
    // empty when it is asked for an object. With 11 copies the twelfth request gets the object of
    // the first again. Filled completely, the table comes to 7 * 82 + 3 * 51 + 4 * 21 + 39 * 11 =
    // 1240 objects.
    int copies;
};

/// In the order of EffectType.
inline constexpr EffectTemplate kEffectTemplates[]{
    {EffectType::VLine, "Prefabs/Effect/VerticalStripes", 11},
    {EffectType::HLine, "Prefabs/Effect/HorizontalStripes", 11},
    {EffectType::Bomb, "Prefabs/Effect/BombParticles", 11},
    {EffectType::ColorBomb, "Prefabs/Effect/ColorBombParticles", 11},
    {EffectType::ColorBombSpriteAni, "SpriteAnimation/Bomb/Prefab/jewel_Action_06", 11},
    {EffectType::IdleTwinkle, "Prefabs/Effect/Twinkle_IdleEffect", 82},
    {EffectType::RedBlock, "ParticleEffect/Block/Normal/Prefab/RedBlockMatchParticles", 82},
    {EffectType::OrangeBlock, "ParticleEffect/Block/Normal/Prefab/OrangeBlockMatchParticles", 82},
    {EffectType::YellowBlock, "ParticleEffect/Block/Normal/Prefab/YellowBlockMatchParticles", 82},
    {EffectType::GreenBlock, "ParticleEffect/Block/Normal/Prefab/GreenBlockMatchParticles", 82},
    {EffectType::BlueBlock, "ParticleEffect/Block/Normal/Prefab/BlueBlockMatchParticles", 82},
    {EffectType::PurpleBlock, "ParticleEffect/Block/Normal/Prefab/PurpleBlockMatchParticles", 82},
    {EffectType::Pot_White, "ParticleEffect/Block/Pot/Prefab/WhitePotMatchParticles", 11},
    {EffectType::Pot_Red, "ParticleEffect/Block/Pot/Prefab/RedPotMatchParticles", 11},
    {EffectType::Pot_Orange, "ParticleEffect/Block/Pot/Prefab/OrangePotMatchParticles", 11},
    {EffectType::Pot_Yellow, "ParticleEffect/Block/Pot/Prefab/YellowPotMatchParticles", 11},
    {EffectType::Pot_Green, "ParticleEffect/Block/Pot/Prefab/GreenPotMatchParticles", 11},
    {EffectType::Pot_Blue, "ParticleEffect/Block/Pot/Prefab/BluePotMatchParticles", 11},
    {EffectType::Pot_Purple, "ParticleEffect/Block/Pot/Prefab/PurplePotMatchParticles", 11},
    {EffectType::FSlate, "ParticleEffect/Slate/FSlate/Prefab/boxBase_A_particle", 11},
    {EffectType::FSlate_Red, "ParticleEffect/Slate/FSlate/Prefab/boxRed_A_particle", 11},
    {EffectType::FSlate_Orange, "ParticleEffect/Slate/FSlate/Prefab/boxOrange_A_particle", 11},
    {EffectType::FSlate_Yellow, "ParticleEffect/Slate/FSlate/Prefab/boxYellow_A_particle", 11},
    {EffectType::FSlate_Green, "ParticleEffect/Slate/FSlate/Prefab/boxGreen_A_particle", 11},
    {EffectType::FSlate_Blue, "ParticleEffect/Slate/FSlate/Prefab/boxBlue_A_particle", 11},
    {EffectType::FSlate_Purple, "ParticleEffect/Slate/FSlate/Prefab/boxPurple_A_particle", 11},
    {EffectType::Ice, "ParticleEffect/Slate/Ice/Prefab/IcePrision_A_particle", 11},
    {EffectType::Prison, "ParticleEffect/Slate/Prison/Prefab/JailFrame_particle", 11},
    {EffectType::BSlateLv1, "ParticleEffect/Slate/BSlateLv1/Prefab/stoneTileA_particle", 11},
    {EffectType::BSlateLv2, "ParticleEffect/Slate/BSlateLv2/Prefab/stoneTileB_particle", 11},
    {EffectType::Cave, "ParticleEffect/Slate/Cave/Prefab/Cave_particle", 11},
    {EffectType::JewelDust, "ParticleEffect/Slate/JewelDust/Prefab/JewelDust_particle", 11},
    {EffectType::PickAxe, "Skeletons/PickAxe", 11},
    {EffectType::Bomb_Blast, {}, 11},
    {EffectType::BombBomb_Blast, {}, 11},
    {EffectType::ColorBomb_AfterParticle, "Prefabs/Effect/ColorBomb_AfterParticle", 11},
    {EffectType::Marble, "ParticleEffect/Block/Marble/Prefab/marble_particle", 11},
    {EffectType::Boost_1, "Prefabs/Effect/ArcaneSphereBlast", 11},
    {EffectType::Crayon_box_particle, "ParticleEffect/2x2/Crayon_box_particle", 11},
    {EffectType::GoldBox_particle, "ParticleEffect/2x2/GoldBox_particle", 11},
    {EffectType::Iron_Box_particleA, "ParticleEffect/Slate/IronBox/Iron_Box_particleA", 11},
    {EffectType::Iron_Box_particleB, "ParticleEffect/Slate/IronBox/Iron_Box_particleB", 11},
    {EffectType::MuzzleFireballBlue, "ParticleEffect/genie_projectile/MuzzleFireballBlue", 51},
    {EffectType::MagicMissileBlue, "ParticleEffect/genie_projectile/MagicMissileBlue", 51},
    {EffectType::ExplosionFireballBlue, "ParticleEffect/genie_projectile/ExplosionFireballBlue", 51},
    {EffectType::multi_appear, "ParticleEffect/Block/update/multi_appear", 21},
    {EffectType::multi_disappear, "ParticleEffect/Block/update/multi_disappear", 21},
    {EffectType::tile_deflect, "ParticleEffect/Block/update/tile_deflect", 21},
    {EffectType::bubbleshooter_appear, "ParticleEffect/Block/update/bubbleshooter_appear", 11},
    {EffectType::combolight_on, "ParticleEffect/Block/update/combolight_on", 11},
    {EffectType::combolight_complete, "ParticleEffect/Block/update/combolight_complete", 11},
    {EffectType::combolight_box_particle, "ParticleEffect/2x2/combolight_box_particle", 11},
    {EffectType::jewel_tile_particle, "ParticleEffect/Slate/jewel_tile/jewel_tile_particle", 21},
};

} // namespace orlivane
