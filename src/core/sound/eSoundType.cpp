/*
 * Maps each kind of effect to the resource path of its clip, in one switch that follows the order
 * of the enum. SoundManager walks all the kinds once when it is created and keeps the clips by
 * number, so a path is looked up at start and not at each play. The paths carry no file extension.
 */
#include "core/sound/eSoundType.h"

namespace orlivane {

// The views point at string literals, which live as long as the program, so a caller may keep
// them.
std::string_view ClipPath(eSoundType type) {
    using enum eSoundType;
    // There is no default case, which lets a compiler that checks switches over enums warn when a
    // new kind has no path.
    switch (type) {
    case Move_Block: return "Sound/Effect/Ingame/Matching/Move_Block";
    case Replace_Block: return "Sound/Effect/Ingame/Matching/Replace_Block";
    case Use_Bomb: return "Sound/Effect/Ingame/Matching/Use_Bomb";
    case Use_LineBomb: return "Sound/Effect/Ingame/Matching/Use_LineBomb";
    // The file name differs from the enumerator here, on the next line and for Pang_Crayon, so a
    // path can't be built from the enumerator's name.
    case Use_ColorBomb: return "Sound/Effect/Ingame/Matching/lightningloop";
    // SoundManager plays this one as a loop on a source of its own, so it can sound together with
    // another looping effect.
    case Use_ColorBombLoop: return "Sound/Effect/Ingame/Matching/lightningloop02";
    case Matching_Bomb: return "Sound/Effect/Ingame/Matching/Matching_Bomb";
    case Matching_Normal: return "Sound/Effect/Ingame/Matching/Matching_Normal";
    case Matching_BombX2: return "Sound/Effect/Ingame/Matching/Matching_BombX2";
    case Matching_BombXLineBomb: return "Sound/Effect/Ingame/Matching/Matching_BombXLineBomb";
    case Matching_ColorBomb: return "Sound/Effect/Ingame/Matching/Matching_ColorBomb";
    case Matching_ColorBombX2: return "Sound/Effect/Ingame/Matching/Matching_ColorBombX2";
    case Pang_Artifact: return "Sound/Effect/Ingame/Mission/Pang_Artifact";
    case Pang_Bag: return "Sound/Effect/Ingame/Mission/Pang_Bag";
    case Pang_BSlate: return "Sound/Effect/Ingame/Mission/Pang_BSlate";
    case Pang_Cave: return "Sound/Effect/Ingame/Mission/Pang_Cave";
    case Pang_Compass: return "Sound/Effect/Ingame/Mission/Pang_Compass";
    case Pang_FSlate: return "Sound/Effect/Ingame/Mission/Pang_FSlate";
    case Pang_GoldBar: return "Sound/Effect/Ingame/Mission/Pang_GoldBar";
    case Pang_GoldBarBox: return "Sound/Effect/Ingame/Mission/Pang_GoldBarBox";
    case Pang_Ice: return "Sound/Effect/Ingame/Mission/Pang_Ice";
    case Pang_JewelTile: return "Sound/Effect/Ingame/Mission/Pang_JewelTile";
    case Pang_Paint: return "Sound/Effect/Ingame/Mission/Pang_Paint";
    case Pang_PaintFSlate: return "Sound/Effect/Ingame/Mission/Pang_PaintFSlate";
    case Pang_Pot: return "Sound/Effect/Ingame/Mission/Pang_Pot";
    case Pang_Torch: return "Sound/Effect/Ingame/Mission/Pang_Torch";
    case Pang_Bottle: return "Sound/Effect/Ingame/Mission/Pang_Bottle";
    case Pang_BottleLetter: return "Sound/Effect/Ingame/Mission/Pang_BottleLetter";
    // A crayon breaking sounds like an iron box: the two share one clip.
    case Pang_IronBox:
    // They still count their bursts apart, since SoundManager counts one-shots by kind and not by
    // clip: two of each at once all play in full.
    case Pang_Crayon: return "Sound/Effect/Ingame/Mission/Pang_IronBox";
    case Pang_MapExtend: return "Sound/Effect/Ingame/Mission/Pang_MapExtend";
    case Pang_Prison: return "Sound/Effect/Ingame/Mission/Pang_Prison";
    case OpenPopup: return "Sound/Effect/UI/OpenPopup";
    case ClosePopup: return "Sound/Effect/UI/ClosePopup";
    case OpenAttendPopup: return "Sound/Effect/UI/OpenAttendPopup";
    case BtnOK: return "Sound/Effect/UI/BtnOK";
    case BtnCancel: return "Sound/Effect/UI/BtnCancel";
    // Each star has a kind and a clip of its own, so the caller picks the sound by the star's
    // number. Their bursts are counted apart too.
    case StageClear_GetStar1: return "Sound/Effect/Ingame/Stage/StageClear_GetStar1";
    case StageClear_GetStar2: return "Sound/Effect/Ingame/Stage/StageClear_GetStar2";
    case StageClear_GetStar3: return "Sound/Effect/Ingame/Stage/StageClear_GetStar3";
    case StageClear_ClearPopup: return "Sound/Effect/Ingame/Stage/StageClear_ClearPopup";
    case StageClear_ClearLogo: return "Sound/Effect/Ingame/Stage/StageClear_ClearLogo";
    case StageClear_ChangeLineBomb: return "Sound/Effect/Ingame/Stage/StageClear_ChangeLineBomb";
    case Open_MissionPopup: return "Sound/Effect/Ingame/Stage/Open_MissionPopup";
    case Close_MissionPopup: return "Sound/Effect/Ingame/Stage/Close_MissionPopup";
    case Stop_Block: return "Sound/Effect/Ingame/Stage/Stop_Block";
    case Stage_ProgressMission: return "Sound/Effect/Ingame/Stage/Stage_ProgressMission";
    case Stage_RemainMoveCount5: return "Sound/Effect/Ingame/Stage/Stage_RemainMoveCount5";
    case Click_StartBtn: return "Sound/Effect/Ingame/Stage/Click_StartBtn";
    case Stage_Pickaxe: return "Sound/Effect/Ingame/Stage/Stage_Pickaxe";
    case Stage_Shuffle: return "Sound/Effect/Ingame/Stage/Stage_Shuffle";
    // Up to here the kinds stand in blocks by folder. From here on the folders are mixed, so look
    // at the whole path and not at the neighbours when adding one.
    case Box_Show: return "Sound/Effect/UI/Box_Show";
    case Box_Idle: return "Sound/Effect/UI/Box_Idle";
    case Box_Open: return "Sound/Effect/UI/Box_Open";
    // This clip lies with the music and not with the effects. PlayLoopEffectSound treats it
    // accordingly and heeds the music switch as well as the effect switch.
    case Fever: return "Sound/BGM/Fever";
    case level_start: return "Sound/Effect/UI/level_start";
    // Unlike Matching_BombX2, this kind is not among those for which SoundManager shakes the
    // board.
    case Matching_BombX2_Explosion: return "Sound/Effect/Ingame/Matching/Matching_BombX2_Explosion";
    case Rail_Move: return "Sound/Effect/Ingame/Stage/Rail_Move";
    case Stage_CarpetStart: return "Sound/Effect/Ingame/Stage/Stage_CarpetStart";
    case Carpet_move: return "Sound/Effect/Ingame/Stage/Carpet_move";
    case Stage_ColorbombStart: return "Sound/Effect/Ingame/Stage/Stage_ColorbombStart";
    case bombbomb_grow: return "Sound/Effect/Ingame/Matching/bombbomb_grow";
    case Firework: return "Sound/Effect/UI/Firework";
    case etfx_explosion_fireball: return "Sound/Effect/UI/etfx_explosion_fireball";
    case etfx_shoot_magic: return "Sound/Effect/UI/etfx_shoot_magic";
    case Pang_combolight_Off: return "Sound/Effect/Ingame/Mission/Pang_combolight_Off";
    }
    // Reached only by a value that is no enumerator, such as a bad cast from a number; the result
    // is then an empty path.
    return {};
}

} // namespace orlivane
