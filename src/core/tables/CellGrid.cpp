/*
 * Turns a text grid into the five layers of a map, then checks what the layers say about movement.
 * ReadLayers deals the fields out, and each value is range-checked as it is converted. Only when
 * all layers are filled can the two Reject methods follow links from cell to cell, so they must
 * run after it. The row of each link and back tile is remembered for their error messages.
 */
#include "core/tables/CellGrid.h"

#include "core/kinds/Conveyor.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

namespace orlivane {

namespace {

// The order is that of the layers in the grid, and Max is their number.
enum MAPINFO { Block, BTile, FTile, Dir, Warp, Max };

constexpr int kFields = Max * Constant::CELL_COUNT;
constexpr int kLastCell = Constant::CELL_COUNT - 1;

TileType ToTileType(const TextParse& row, std::string_view field) {
    return static_cast<TileType>(row.ToInt(field, 0, static_cast<int>(TileType::ComboLightChild), "a tile"));
}

FallLink ToFallLink(const TextParse& row, std::string_view field) {
    FallLink link;
    // For "5_30" the source is cell 5 of the previous map and the next cell is 30; "x_30" has no
    // source, and a plain "30" keeps the default.
    if (const auto bar = field.find('_'); bar != field.npos) {
        const std::string_view source = field.substr(0, bar);
        link.source = source == "x" ? FallLink::Source::NoCreate : FallLink::Source::MapLink;
        if (link.source == FallLink::Source::MapLink)
            link.link = row.ToInt(source, 0, kLastCell, "a cell");
        field.remove_prefix(bar + 1);
    }
    // Any negative number ends the chain, so there is no lower limit. The upper one keeps
    // RejectLoops within its arrays.
    link.next = row.ToInt(field, std::numeric_limits<int>::min(), kLastCell, "a cell");
    return link;
}

class GridReader {
public:
    GridReader(TextParse& grid, MapData& map) : mGrid(grid), mMap(map) {}

    void ReadLayers() {
        int fields = 0;
        // The division gives the group of nine and the remainder its layer: field 20 is in group
        // 2, an FTile, and field 47 in group 5, a Block of the second board row.
        while (mGrid.NextRow())
            for (; mGrid.HasField(); ++fields)
                TakeField(static_cast<MAPINFO>(fields / Constant::CELL_X % Max), mGrid.Field());
        if (fields < kFields)
            mGrid.Fail(fmt::format("the grid ends after {} of its {} fields", fields, kFields));
    }

    /// Walks each chain until it ends or joins one already walked.
    void RejectLoops() const {
        // Zero means not walked yet, so walks are numbered from 1.
        MapData::Layer<int> walkOf{};
        for (int walk = 1; walk <= Constant::CELL_COUNT; ++walk) {
            int cell = walk - 1;
            for (; cell >= 0 && walkOf[cell] == 0; cell = mMap.maDir[cell].next)
                walkOf[cell] = walk;
            // Meeting its own number means the walk came back to itself; a smaller number is an
            // earlier chain, already checked. If 3 leads to 12 and 12 to 3, walk 4 marks both and
            // finds its 4 again at cell 3.
            if (cell >= 0 && walkOf[cell] == walk)
                mGrid.FailAt(mDirRow[cell], fmt::format("the fall chain through cell {} loops", cell));
        }
    }

    /// Conveyors form closed loops if each leads onto another, and no two onto the same.
    void RejectOpenConveyors() const {
        MapData::Layer<bool> fed{};
        for (int cell = 0; cell <= kLastCell; ++cell) {
            if (!IsConveyor(mMap.maBTile[cell]))
                continue;
            const int exit = ConveyorExit(mMap.maBTile[cell], cell);
            // The order matters: the exit must be on the board before it is used as an index, and
            // only a conveyor is marked as fed. The exchange marks it and tells whether another
            // conveyor had done so.
            if (exit < 0 || !IsConveyor(mMap.maBTile[exit]) || std::exchange(fed[exit], true))
                mGrid.FailAt(mBackRow[cell],
                             fmt::format("the conveyor through cell {} is not a closed loop", cell));
        }
    }

private:
    /// A comma in a field separates two values of its layer.
    void TakeField(MAPINFO layer, std::string_view field) {
        for (auto comma = field.find(','); comma != field.npos; comma = field.find(',')) {
            TakeValue(layer, field.substr(0, comma));
            field.remove_prefix(comma + 1);
        }
        TakeValue(layer, field);
    }

    void TakeValue(MAPINFO layer, std::string_view value) {
        // Each layer counts its own values, so a field with commas moves it on by several cells.
        // Values beyond the last cell are dropped.
        const int cell = mTaken[layer]++;
        if (cell > kLastCell)
            return;
        switch (layer) {
        case Block: mMap.maBlock[cell] = ToBlockType(mGrid, value); break;
        case BTile:
            mMap.maBTile[cell] = ToTileType(mGrid, value);
            mBackRow[cell] = mGrid.RowNumber();
            break;
        case FTile: mMap.maFTile[cell] = ToTileType(mGrid, value); break;
        case Dir:
            mMap.maDir[cell] = ToFallLink(mGrid, value);
            mDirRow[cell] = mGrid.RowNumber();
            break;
        default: mMap.maWarpIndex[cell] = mGrid.ToInt(value);
        }
    }

    TextParse& mGrid;
    MapData& mMap;
    std::array<int, Max> mTaken{};
    MapData::Layer<int> mBackRow{};
    MapData::Layer<int> mDirRow{};
};

} // namespace

void GetMapCellData(TextParse grid, MapData& map) {
    GridReader reader(grid, map);
    reader.ReadLayers();
    reader.RejectLoops();
    reader.RejectOpenConveyors();
}

BlockType ToBlockType(const TextParse& row, std::string_view field) {
    return static_cast<BlockType>(row.ToInt(field, static_cast<int>(BlockType::None),
                                            static_cast<int>(BlockType::Letter_Unlock), "a block"));
}

} // namespace orlivane
