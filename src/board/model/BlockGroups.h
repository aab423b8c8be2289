#pragma once

#include "core/kinds/BlockType.h"
#include "core/kinds/SBlockType.h"

#include <array>

/// Names for the ranges of BlockType and SBlockType that the rules treat alike.
namespace orlivane {

/// In the order of a map's colour switches.
inline constexpr std::array kBlockColors{BlockType::RedBlock,    BlockType::OrangeBlock,
                                         BlockType::YellowBlock, BlockType::GreenBlock,
                                         BlockType::BlueBlock,   BlockType::PurpleBlock};

/// Each colour is followed by five codes that add a special kind to it.
inline constexpr int kCodesPerColor = 6;

constexpr bool InRange(BlockType type, BlockType first, BlockType last) {
    return type >= first && type <= last;
}

/// A colour, with or without a special kind.
constexpr bool IsColor(BlockType t) {
    return InRange(t, BlockType::RedBlock, BlockType::PurpleBlock_E);
}
constexpr bool IsArtifact(BlockType t) {
    return InRange(t, BlockType::Artifact, BlockType::Artifact_B);
}
constexpr bool IsPot(BlockType t) {
    return InRange(t, BlockType::DisBLv01, BlockType::DisBLv04);
}
constexpr bool isColorDisBlock(BlockType t) {
    return InRange(t, BlockType::DisColor_Red, BlockType::DisColor_Purple);
}
constexpr bool IsMarble(BlockType t) {
    return InRange(t, BlockType::Marble_On, BlockType::MarbleLv2_Off);
}
constexpr bool IsLetter(BlockType t) {
    return InRange(t, BlockType::Letter_Lock, BlockType::Letter_Unlock);
}
/// Takes a hit from any match beside it.
constexpr bool IsDisBlock(BlockType t) {
    return IsPot(t) || IsMarble(t) || IsLetter(t);
}
constexpr bool IsObstacle(BlockType t) {
    return IsDisBlock(t) || isColorDisBlock(t);
}
/// Lives through a line blast.
constexpr bool IsTreasure(BlockType t) {
    return t == BlockType::Compass || IsArtifact(t);
}
/// A colour or a colour bomb: what the player makes matches and blasts with.
constexpr bool IsGem(BlockType t) {
    return IsColor(t) || t == BlockType::Bomb01;
}

/// 0 for red to 5 for purple, of a colour or a coloured obstacle; -1 for anything else.
constexpr int ColorIndexOf(BlockType t) {
    if (isColorDisBlock(t))
        return static_cast<int>(t) - static_cast<int>(BlockType::DisColor_Red);
    return IsColor(t) ? (static_cast<int>(t) - 1) / kCodesPerColor : -1;
}

/// The plain colour of a code; Random for a code that has none.
constexpr BlockType GetNormalBlockType(BlockType t) {
    return IsColor(t) ? kBlockColors[ColorIndexOf(t)] : BlockType::Random;
}

constexpr bool IsLine(SBlockType s) {
    return s == SBlockType::VLine || s == SBlockType::HLine;
}
constexpr bool IsLineOrBomb(SBlockType s) {
    return IsLine(s) || s == SBlockType::Bomb;
}
constexpr bool IsSpecial(SBlockType s) {
    return s != SBlockType::None && s != SBlockType::Count;
}

} // namespace orlivane
