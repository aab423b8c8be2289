#pragma once

#include "core/Constant.h"
#include "core/kinds/BlockType.h"
#include "core/kinds/MissionType.h"
#include "core/kinds/TileType.h"

#include <array>
#include <string>

namespace orlivane {

/// A cell's place in its fall chain.
struct FallLink {
    /// Where the cell's blocks come from.
    enum class Source : std::int8_t {
        Chain,    ///< the cell that falls into it, or a refill if there is none; written "30"
        NoCreate, ///< nowhere; written "x_30"
        MapLink,  ///< cell `link` of the previous map; written "5_30"
    };

    /// The cell that a block falls to from here; negative at the end of a chain.
    int next = -1;
    Source source = Source::Chain;
    int link = 0;
};

/// A row of the map table, with the five layers of its cell grid.
struct MapData {
    static constexpr int kGoalSlots = 3;
    static constexpr int kColors = 6;

    /// One value for each cell, by cell index.
    template <class T>
    using Layer = std::array<T, Constant::CELL_COUNT>;

    std::string mName;
    /// What this map adds to the stage's moves.
    int miMoveCount = 0;
    std::array<MissionType, kGoalSlots> m_ListMissionType{};
    /// What a Block or DisColor goal collects.
    std::array<BlockType, kGoalSlots> miM_Value{};
    std::array<int, kGoalSlots> miM_Count{};
    /// What this map adds to the stage's score target.
    int miS_Count = 0;
    /// Whether red, orange, yellow, green, blue and purple may appear.
    std::array<bool, kColors> miPossibleBlock{};
    /// 1 hides the advert button, and 2 the boosters too.
    int miSkillDisableCheck = 0;

    Layer<BlockType> maBlock{};
    Layer<TileType> maBTile{};
    Layer<TileType> maFTile{};
    Layer<FallLink> maDir{};
    Layer<int> maWarpIndex{};
};

} // namespace orlivane
