#pragma once

#include "core/tables/MapData.h"
#include "stages/CellCodes.h"
#include "stages/Cells.h"

#include <vector>

namespace orlivane {

/// A text board, row by row, and its working out into the five layers of a map. Whatever is wrong with it is
/// a FatalError that begins with the origin of the row at fault.
class MapSketch {
public:
    enum class Placing { Centred, UpperLeft };

    explicit MapSketch(Heading fall = kDown) : mFall(fall) {}

    void AddRow(const std::string& text, const std::string& origin);
    bool IsEmpty() const { return mRows.empty(); }

    /// `previous` is the map before this one, which `L` cells draw from.
    void FillLayers(MapData& map, const MapData* previous = nullptr, Placing placing = Placing::Centred);
    /// By row of the grid, once the layers are filled; empty for a row that was not written.
    std::array<std::string, Constant::CELL_Y> RowOrigins() const;
    /// The cells marked as held on purpose, once the layers are filled.
    CellSet Held() const;

private:
    struct Row {
        std::vector<CellSketch> cells;
        std::string origin;
    };

    struct Spot {
        int x, y;

        Spot operator+(Heading step) const { return {x + step.dx, y + step.dy}; }
        bool IsOnGrid() const;
        int Index() const { return y * Constant::CELL_X + x; }
    };

    const CellSketch& At(Spot spot) const;
    Heading FallAt(Spot spot) const { return At(spot).fall.value_or(mFall); }
    TileType BackAt(Spot spot) const;
    TileType ConveyorAt(Spot spot) const;
    TileType FrontAt(Spot spot) const;
    FallLink LinkAt(Spot spot, const MapData* previous) const;
    int NextOf(Spot spot) const;
    int WarpExitOf(Spot entry) const;
    int LaneEndOf(Spot spot, const MapData* previous) const;
    [[noreturn]] void Fail(Spot spot, std::string_view problem) const;

    Heading mFall;
    std::vector<Row> mRows;
    Spot mCorner{0, 0};
};

} // namespace orlivane
