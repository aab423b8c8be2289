#pragma once

#include "board/model/Direction.h"
#include "core/kinds/Conveyor.h"
#include "core/kinds/TileType.h"

/// Names for the ranges of TileType that the rules treat alike.
namespace orlivane {

constexpr bool InRange(TileType tile, TileType first, TileType last) {
    return tile >= first && tile <= last;
}

// The back layer

constexpr bool IsDirectionTile(TileType t) {
    return InRange(t, TileType::Dir_L2R, TileType::Dir_R2D);
}
constexpr bool IsBackSlate(TileType t) {
    return InRange(t, TileType::BSlateLv1, TileType::BSlateLv3);
}
constexpr bool IsJewelDust(TileType t) {
    return InRange(t, TileType::JewelDust_Lv1, TileType::JewelDust_Lv2);
}
constexpr bool IsWarp(TileType t) {
    return InRange(t, TileType::Warp_Up, TileType::Warp_Right);
}

// The front layer

constexpr bool IsPlainSlate(TileType t) {
    return InRange(t, TileType::FSlateLv1, TileType::FSlateLv4);
}
constexpr bool IsThinColorSlate(TileType t) {
    return InRange(t, TileType::FSlate_Red, TileType::FSlate_Purple);
}
constexpr bool IsThickColorSlate(TileType t) {
    return InRange(t, TileType::FSlate_Red_Lv2, TileType::FSlate_Purple_Lv2);
}
constexpr bool IsColorSlate(TileType t) {
    return IsThinColorSlate(t) || IsThickColorSlate(t);
}
constexpr bool IsFrontSlate(TileType t) {
    return IsPlainSlate(t) || IsColorSlate(t);
}
constexpr bool IsPrison(TileType t) {
    return InRange(t, TileType::PrisonLv1, TileType::PrisonLv2);
}
constexpr bool IsIce(TileType t) {
    return InRange(t, TileType::BlindLv1, TileType::BlindLv4);
}
/// Hides its block from matches.
constexpr bool IsBlind(TileType t) {
    return IsIce(t) || t == TileType::Multi01;
}
/// Lies over a block and keeps it in its cell.
constexpr bool PinsBlock(TileType t) {
    return IsBlind(t) || IsPrison(t);
}
constexpr bool IsTorch(TileType t) {
    return InRange(t, TileType::Torch_Off, TileType::Torch_On);
}
constexpr bool IsCave(TileType t) {
    return InRange(t, TileType::Cave_Close, TileType::Cave_Open);
}
constexpr bool IsGoldBar(TileType t) {
    return InRange(t, TileType::GoldBar_UL, TileType::GoldBar_DR) || t == TileType::GoldBar_UL_9;
}
/// The first cell of a painting.
constexpr bool isPaintingTile(TileType t) {
    return InRange(t, TileType::Painting_1x2, TileType::Painting_3x3);
}
constexpr bool IsIronBox(TileType t) {
    return InRange(t, TileType::IronBox_Lv1, TileType::IronBox_Lv2);
}
constexpr bool IsCrayonBox(TileType t) {
    return InRange(t, TileType::Crayon_UL_5, TileType::Crayon_UL_P);
}
constexpr bool IsMapExtension(TileType t) {
    return InRange(t, TileType::MapExtend_Up, TileType::MapExtend_Right);
}
constexpr bool IsComboLight(TileType t) {
    return InRange(t, TileType::ComboLightParent, TileType::ComboLightChild);
}
/// Stays on its cell however often it is hit.
constexpr bool IsFixture(TileType t) {
    return t == TileType::Bag || IsTorch(t) || t == TileType::BubbleShooter;
}

/// Takes up its cell, so that no block is there.
constexpr bool FillsCell(TileType t) {
    return IsFrontSlate(t) || t == TileType::Web || IsFixture(t) || IsCave(t) || IsGoldBar(t) ||
           IsIronBox(t) || IsCrayonBox(t) || IsMapExtension(t) || IsComboLight(t);
}

/// Prevents a swap, and takes a hit in place of the block and the back tile.
constexpr bool IsBlockingFront(TileType t) {
    return PinsBlock(t) || FillsCell(t);
}

/// Takes a hit from any match beside it. Coloured slates, crayon boxes and map extensions are choosier.
constexpr bool IsPossibleSplashPangInFTile(TileType t) {
    using enum TileType;
    return IsPlainSlate(t) || IsBlind(t) || t == Web || t == Bag || t == Torch_Off || t == Cave_Open ||
           IsGoldBar(t) || IsIronBox(t) || t == BubbleShooter || IsComboLight(t);
}

/// The map extension that opens when it lies on that side of a match.
constexpr TileType ExtensionTowards(Direction side) {
    using enum TileType;
    constexpr TileType kBySide[] = {None, MapExtend_Left, MapExtend_Right, MapExtend_Up, MapExtend_Down};
    return kBySide[static_cast<int>(side)];
}

/// 0 for red to 5 for purple; -1 for any tile that is not a coloured slate.
constexpr int ColorIndexOf(TileType t) {
    const TileType red = IsThinColorSlate(t) ? TileType::FSlate_Red : TileType::FSlate_Red_Lv2;
    return IsColorSlate(t) ? static_cast<int>(t) - static_cast<int>(red) : -1;
}

} // namespace orlivane
