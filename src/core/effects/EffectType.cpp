/*
 * Translates what breaks on the board, a block, a special block or a tile, into the effect to play
 * for it. The overload is chosen by the argument's enum. Kinds without an effect give Max, which
 * EffectManager::AddPangEffect turns into a null result, so its callers need no check beforehand.
 */
#include "core/effects/EffectType.h"

namespace orlivane {

EffectType GetEffectTypeByBlockType(BlockType type) {
    using enum BlockType;
    // Both enums have names such as RedBlock: the bare ones are BlockType's, by the using
    // declaration, and results need EffectType in front.
    switch (type) {
    case RedBlock: return EffectType::RedBlock;
    case OrangeBlock: return EffectType::OrangeBlock;
    case YellowBlock: return EffectType::YellowBlock;
    case GreenBlock: return EffectType::GreenBlock;
    case BlueBlock: return EffectType::BlueBlock;
    case PurpleBlock: return EffectType::PurpleBlock;
    // Three kinds share the white pot, so the block cannot be told from its effect.
    case DisBLv01:
    case Letter_Lock:
    case Letter_Unlock: return EffectType::Pot_White;
    case DisColor_Red: return EffectType::Pot_Red;
    case DisColor_Orange: return EffectType::Pot_Orange;
    case DisColor_Yellow: return EffectType::Pot_Yellow;
    case DisColor_Green: return EffectType::Pot_Green;
    case DisColor_Blue: return EffectType::Pot_Blue;
    case DisColor_Purple: return EffectType::Pot_Purple;
    case Marble_On:
    case Marble_Off: return EffectType::Marble;
    default: return EffectType::Max;
    }
}

EffectType GetEffectTypeByBlockType(SBlockType type) {
    using enum SBlockType;
    switch (type) {
    case VLine: return EffectType::VLine;
    case HLine: return EffectType::HLine;
    case Bomb: return EffectType::Bomb;
    case ColorBomb: return EffectType::ColorBomb;
    default: return EffectType::Max;
    }
}

EffectType GetEffectTypeByBlockType(TileType type) {
    using enum TileType;
    switch (type) {
    case BSlateLv1: return EffectType::BSlateLv1;
    case BSlateLv2: return EffectType::BSlateLv2;
    case FSlateLv1:
    case FSlateLv2: return EffectType::FSlate;
    case PrisonLv1:
    case PrisonLv2: return EffectType::Prison;
    // All four levels look alike when they break.
    case BlindLv1:
    case BlindLv2:
    case BlindLv3:
    case BlindLv4: return EffectType::Ice;
    // From here each colour's two levels share one effect: FSlate_Red_Lv2 gives FSlate_Red, just
    // as FSlate_Red does.
    case FSlate_Red:
    case FSlate_Red_Lv2: return EffectType::FSlate_Red;
    case FSlate_Orange:
    case FSlate_Orange_Lv2: return EffectType::FSlate_Orange;
    case FSlate_Yellow:
    case FSlate_Yellow_Lv2: return EffectType::FSlate_Yellow;
    case FSlate_Green:
    case FSlate_Green_Lv2: return EffectType::FSlate_Green;
    case FSlate_Blue:
    case FSlate_Blue_Lv2: return EffectType::FSlate_Blue;
    case FSlate_Purple:
    case FSlate_Purple_Lv2: return EffectType::FSlate_Purple;
    case Cave_Close:
    case Cave_Open: return EffectType::Cave;
    // The levels of the iron box, like those of BSlate, have an effect each.
    case IronBox_Lv1: return EffectType::Iron_Box_particleA;
    case IronBox_Lv2: return EffectType::Iron_Box_particleB;
    default: return EffectType::Max;
    }
}

} // namespace orlivane
