/*
 * Numbers the sound effects and gives their count and clip paths. The numbers serve as array
 * indices in SoundManager, for the clips and for the burst counts, so they must run from 0 without
 * gaps.
 */
#pragma once

#include <string_view>

namespace orlivane {

/// The sound effects.
enum class eSoundType {
    // Values are left implicit, which keeps them dense. A kind can be inserted anywhere before the
    // last, as long as ClipPath gets a case for it.
    Move_Block,
    Replace_Block,
    Use_Bomb,
    Use_LineBomb,
    Use_ColorBomb,
    Use_ColorBombLoop,
    Matching_Bomb,
    Matching_Normal,
    Matching_BombX2,
    Matching_BombXLineBomb,
    Matching_ColorBomb,
    Matching_ColorBombX2,
    Pang_Artifact,
    Pang_Bag,
    Pang_BSlate,
    Pang_Cave,
    Pang_Compass,
    Pang_FSlate,
    Pang_GoldBar,
    Pang_GoldBarBox,
    Pang_Ice,
    Pang_JewelTile,
    Pang_Paint,
    Pang_PaintFSlate,
    Pang_Pot,
    Pang_Torch,
    Pang_Bottle,
    Pang_BottleLetter,
    Pang_IronBox,
    Pang_Crayon,
    Pang_MapExtend,
    Pang_Prison,
    OpenPopup,
    ClosePopup,
    OpenAttendPopup,
    BtnOK,
    BtnCancel,
    StageClear_GetStar1,
    StageClear_GetStar2,
    StageClear_GetStar3,
    StageClear_ClearPopup,
    StageClear_ClearLogo,
    StageClear_ChangeLineBomb,
    Open_MissionPopup,
    Close_MissionPopup,
    Stop_Block,
    Stage_ProgressMission,
    Stage_RemainMoveCount5,
    Click_StartBtn,
    Stage_Pickaxe,
    Stage_Shuffle,
    Box_Show,
    Box_Idle,
    Box_Open,
    Fever,
    level_start,
    Matching_BombX2_Explosion,
    Rail_Move,
    Stage_CarpetStart,
    Carpet_move,
    Stage_ColorbombStart,
    bombbomb_grow,
    Firework,
    etfx_explosion_fireball,
    etfx_shoot_magic,
    // Must stay last, because the count below is taken from it. A kind placed after it would index
    // past the end of SoundManager's arrays.
    Pang_combolight_Off,
};

// The last value is 65, so this is 66.
inline constexpr int kSoundTypes = static_cast<int>(eSoundType::Pang_combolight_Off) + 1;

/// The resource path of an effect's clip.
std::string_view ClipPath(eSoundType type);

} // namespace orlivane
