/*
 * Maps the board's blocks, tiles and goals to sprite names through constant tables. Things that
 * come in colours take a row of kByColor by colour index, while the others are searched for in
 * lists of pairs. The functions test the coloured and special cases first and fall back on a list,
 * so the order of those tests decides the name. The names are views of string literals and stay
 * valid for the whole run.
 */
#include "board/view/SpriteNames.h"

#include "board/model/BlockGroups.h"
#include "board/model/TileGroups.h"

#include <utility>

namespace orlivane {

namespace {

template <class Key>
using Entry = std::pair<Key, std::string_view>;

// A linear search in which the first match wins. A key that is not in the table gives an empty
// view, which is how a thing without a sprite is reported.
template <class Key, std::size_t N>
std::string_view LookUp(const Entry<Key> (&table)[N], Key key) {
    for (const auto& [known, name] : table)
        if (known == key)
            return name;
    return {};
}

// The rows of kByColor fill these by position, so a field added or moved here needs the same
// change in all six rows.
struct ColorSprites {
    std::string_view plain, vertical, horizontal, bomb, pot, thinSlate, thickSlate, crayon;
};

// The row number is what ColorIndexOf returns, so the rows must keep the order of the colours:
// index 0 is red and index 3 is green.
constexpr ColorSprites kByColor[] = {
    {"Red", "RedVertical", "RedHorizontal", "RedFrame", "DisBlock_Red", "FSlate_Red", "FSlate_Red_Lv2",
     "Crayon_Red"},
    {"Orange", "OrangeVertical", "OrangeHorizontal", "OrangeFrame", "DisBlock_Orange", "FSlate_Orange",
     "FSlate_Orange_Lv2", "Crayon_Orange"},
    {"Yellow", "YellowVertical", "YellowHorizontal", "YellowFrame", "DisBlock_Yellow", "FSlate_Yellow",
     "FSlate_Yellow_Lv2", "Crayon_Yellow"},
    {"Green", "GreenVertical", "GreenHorizontal", "GreenFrame", "DisBlock_Green", "FSlate_Green",
     "FSlate_Green_Lv2", "Crayon_Green"},
    {"Blue", "BlueVertical", "BlueHorizontal", "BlueFrame", "DisBlock_Blue", "FSlate_Blue", "FSlate_Blue_Lv2",
     "Crayon_Blue"},
    {"Purple", "PurpleVertical", "PurpleHorizontal", "PurpleFrame", "DisBlock_Purple", "FSlate_Purple",
     "FSlate_Purple_Lv2", "Crayon_Purple"},
};

// Coloured blocks and coloured pots are missing here because GetBlockSpriteNameByType answers them
// from kByColor before it searches this list.
constexpr Entry<BlockType> kBlocks[] = {
    {BlockType::Compass, "Compass"},
    {BlockType::Artifact, "Artifact_A"},
    {BlockType::Artifact_B, "Artifact_B"},
    {BlockType::DisBLv01, "DisBlock"},
    {BlockType::DisBLv02, "DisBlock_Lv2"},
    {BlockType::DisBLv03, "DisBlock_Lv3"},
    {BlockType::DisBLv04, "DisBlock_Lv4"},
    {BlockType::Marble_On, "Marble_On"},
    {BlockType::Marble_Off, "Marble_Off"},
    {BlockType::Letter_Lock, "Letter_Lock"},
    {BlockType::Letter_Unlock, "Letter_Unlock"},
};

/// The goals that ask for any special of a kind.
constexpr Entry<BlockType> kAnySpecial[] = {
    {BlockType::AllBomb, "BasicFrame"},
    {BlockType::AllVLine, "BasicVertical"},
    {BlockType::AllHLine, "BasicHorizontal"},
    {BlockType::ColorBomb, "Icon_ColorBomb"},
};

// Coloured slates and conveyors are answered before this list is searched. Several names differ
// from their tiles, such as IceLv1 for BlindLv1, and GoldBar_UL and GoldBar_UL_9 share one
// picture.
constexpr Entry<TileType> kTiles[] = {
    {TileType::JewelTile, "JewelTile"},
    {TileType::BSlateLv1, "BSlateLv1"},
    {TileType::BSlateLv2, "BSlateLv2"},
    {TileType::BSlateLv3, "BSlateLv3"},
    {TileType::JewelDust_Lv1, "JewelDust_B"},
    {TileType::JewelDust_Lv2, "JewelDust_A"},
    {TileType::FSlateLv1, "FSlateLv1"},
    {TileType::FSlateLv2, "FSlateLv2"},
    {TileType::FSlateLv3, "FSlateLv3"},
    {TileType::FSlateLv4, "FSlateLv4"},
    {TileType::BlindLv1, "IceLv1"},
    {TileType::BlindLv2, "IceLv2"},
    {TileType::BlindLv3, "IceLv3"},
    {TileType::BlindLv4, "IceLv4"},
    {TileType::Multi01, "Multi01"},
    {TileType::Web, "Multi02"},
    {TileType::Bag, "Bag_Close"},
    {TileType::Torch_Off, "Torch_Off"},
    {TileType::Torch_On, "Torch_On"},
    {TileType::GoldBar_UL, "GoldBar_Box_UL"},
    {TileType::GoldBar_UL_9, "GoldBar_Box_UL"},
    {TileType::GoldBar_UR, "GoldBar_Box_UR"},
    {TileType::GoldBar_DL, "GoldBar_Box_DL"},
    {TileType::GoldBar_DR, "GoldBar_Box"},
    {TileType::IronBox_Lv1, "Box_Iron_A"},
    {TileType::IronBox_Lv2, "Box_Iron_B"},
    {TileType::BubbleShooter, "bubble_shooter"},
};

// GoalIconName does not use the Block entry, since it shows the wanted block instead; only a
// direct call to GetMissionIconByMissionType gives it.
constexpr Entry<MissionType> kGoals[] = {
    {MissionType::Score, "StarYellow"},
    {MissionType::bSlate, "BSlateLv1"},
    {MissionType::Block, "RedF"},
    {MissionType::Compass, "Compass"},
    {MissionType::Artifact, "Artifact_A"},
    {MissionType::Artifact_B, "Artifact_B"},
    {MissionType::JewelTile, "JewelTile"},
    {MissionType::Multi01, "Multi01"},
    {MissionType::Web, "Multi02"},
    {MissionType::DisBlock, "DisBlock"},
    {MissionType::fSlate, "FSlateLv1"},
    {MissionType::Marble, "Marble_On"},
    {MissionType::Letter, "Letter_Open"},
    {MissionType::Bag, "Bag_Coin"},
    {MissionType::Torch, "Torch_Lamp"},
    {MissionType::Cave, "Cave_Airplane"},
    {MissionType::GoldBar, "GoldBar_Icon"},
    {MissionType::Ice, "IceLv1"},
    {MissionType::Painting, "Painting_Icon"},
    {MissionType::Crayon, "Crayon_Icon"},
    {MissionType::IronBox, "Box_Iron_A"},
    {MissionType::Prison, "Prison_Mission"},
    {MissionType::BubbleShooter, "BSlateLv1"},
    {MissionType::ComboLight, "combolight_mission"},
};

} // namespace

std::string_view GetBlockSpriteNameByType(BlockType type, SBlockType stype) {
    // A pot comes first and ignores the special kind: a red pot is DisBlock_Red whatever stype
    // says.
    if (isColorDisBlock(type))
        return kByColor[ColorIndexOf(type)].pot;
    // The colour bomb has one picture for all colours, so this must come before the colour test,
    // or a bomb on a type without a colour would be looked up in kBlocks.
    if (stype == SBlockType::ColorBomb)
        return "ColorBomb";
    if (!IsColor(type))
        return LookUp(kBlocks, type);

    // The type is a colour by now, so the index is valid. Green with HLine gives GreenHorizontal,
    // and a kind without a case of its own gives the plain gem.
    const ColorSprites& sprites = kByColor[ColorIndexOf(type)];
    switch (stype) {
    case SBlockType::VLine: return sprites.vertical;
    case SBlockType::HLine: return sprites.horizontal;
    case SBlockType::Bomb: return sprites.bomb;
    default: return sprites.plain;
    }
}

std::string_view GetTileSpriteNameByType(TileType type) {
    if (IsColorSlate(type)) {
        const ColorSprites& sprites = kByColor[ColorIndexOf(type)];
        return IsThinColorSlate(type) ? sprites.thinSlate : sprites.thickSlate;
    }
    if (IsConveyor(type))
        return type <= TileType::Conveyor_Right ? "rail_straight" : "rail_corner";
    return LookUp(kTiles, type);
}

std::string_view GetCrayonSpriteName(BlockType color) {
    // The test keeps a block without a colour from indexing kByColor, and gives it an empty name.
    return IsColor(color) ? kByColor[ColorIndexOf(color)].crayon : std::string_view();
}

std::string_view GetMissionIconByMissionType(MissionType type) {
    return LookUp(kGoals, type);
}

std::string_view GetBlockNameByType(BlockType value) {
    // Pots have a colour index too, so a red pot gives DisBlock_Red and a red block gives Red. The
    // goals for any special have none and go to the second list, where AllBomb gives BasicFrame.
    return ColorIndexOf(value) >= 0 ? GetBlockSpriteNameByType(value) : LookUp(kAnySpecial, value);
}

std::string_view GoalIconName(MissionType type, BlockType value) {
    // The value counts only for goals that collect blocks: Block with Orange gives Orange, while
    // Compass gives Compass with any value.
    return CollectsBlocks(type) ? GetBlockNameByType(value) : GetMissionIconByMissionType(type);
}

} // namespace orlivane
