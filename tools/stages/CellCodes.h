#pragma once

#include "core/kinds/BlockType.h"
#include "core/kinds/TileType.h"

#include <optional>
#include <string_view>

namespace orlivane {

/// A step on the grid, with y down.
struct Heading {
    int dx = 0, dy = 0;

    Heading operator-() const { return {-dx, -dy}; }
    bool operator==(const Heading&) const = default;
};

inline constexpr Heading kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};

/// In the order of a map's colour switches.
inline constexpr std::string_view kColourLetters = "ROYGBP";

/// One cell of a text board as written. What depends on its neighbours is not yet worked out.
struct CellSketch {
    BlockType block = BlockType::Random;
    TileType back = TileType::None;
    TileType front = TileType::None;
    std::optional<Heading> fall;
    std::optional<Heading> conveyor;
    int warpEntry = 0;
    int warpExit = 0;
    bool fallsAcross = false;
    bool inGroup = false;
    bool noRefill = false;
    /// May stay empty for a while, or for good at the top of a dry chain, and is meant to.
    bool held = false;
    bool linked = false;
};

/// Reads a cell such as "R+i1" (docs/stages.md); nothing if a code is unknown.
std::optional<CellSketch> ParseCell(std::string_view codes);

std::optional<BlockType> ParseBlockCode(std::string_view code);

} // namespace orlivane
