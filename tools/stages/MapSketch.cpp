/*
 * Works out, for each cell of the 9 x 9 grid, its block, back tile, front tile, fall link and warp
 * number from rows of cell codes. AddRow takes the rows one by one; FillLayers then sets mCorner,
 * on which RowOrigins and Held depend. Tiles and links are settled by looking at other cells
 * through At, and a cell that does not fit them ends in Fail.
 */
#include "stages/MapSketch.h"

#include "engine/base/FatalError.h"

#include <algorithm>
#include <sstream>

namespace orlivane {

namespace {

using enum TileType;

struct Rail {
    Heading in, out;
    TileType tile;
};

// ConveyorAt takes the first match, so the straight pieces at the top win when a cell is fed both
// from behind and from a side. No entry turns back on itself.
constexpr Rail kRails[]{
    {kUp, kUp, Conveyor_Up},
    {kDown, kDown, Conveyor_Down},
    {kLeft, kLeft, Conveyor_Left},
    {kRight, kRight, Conveyor_Right},
    {kRight, kUp, Conveyor_RightUp},
    {kRight, kDown, Conveyor_RightDown},
    {kLeft, kUp, Conveyor_LeftUp},
    {kLeft, kDown, Conveyor_LeftDown},
    {kUp, kRight, Conveyor_UpRight},
    {kUp, kLeft, Conveyor_UpLeft},
    {kDown, kRight, Conveyor_DownRight},
    {kDown, kLeft, Conveyor_DownLeft},
};

/// The three other cells of a 2 x 2 group: the way to its first cell, and the tile that each kind has there.
struct Quarter {
    Heading toFirst;
    TileType gold, crayon;
};

constexpr Quarter kQuarters[]{
    {kLeft, GoldBar_UR, Crayon_UR},
    {kUp, GoldBar_DL, Crayon_DL},
    {{-1, -1}, GoldBar_DR, Crayon_DR},
};

// None means that `first` starts no group. The crayon test needs Crayon_UL_R to Crayon_UL_P to be
// one run in the enum.
TileType TileOf(const Quarter& quarter, TileType first) {
    if (first == GoldBar_UL || first == GoldBar_UL_9)
        return quarter.gold;
    if (first == Crayon_UL_5 || (first >= Crayon_UL_R && first <= Crayon_UL_P))
        return quarter.crayon;
    return first == ComboLightParent ? ComboLightChild : None;
}

TileType WarpOnSide(Heading side) {
    if (side.dx == 0)
        return side.dy < 0 ? Warp_Up : Warp_Down;
    return side.dx < 0 ? Warp_Left : Warp_Right;
}

} // namespace

bool MapSketch::Spot::IsOnGrid() const {
    return x >= 0 && x < Constant::CELL_X && y >= 0 && y < Constant::CELL_Y;
}

void MapSketch::AddRow(const std::string& text, const std::string& origin) {
    Row& row = mRows.emplace_back(Row{{}, origin});
    std::istringstream words(text);
    for (std::string codes; words >> codes;) {
        const std::optional<CellSketch> cell = ParseCell(codes);
        if (!cell)
            throw FatalError("{}: \"{}\" is not a cell", origin, codes);
        row.cells.push_back(*cell);
    }
    if (row.cells.size() != mRows.front().cells.size())
        throw FatalError("{}: the row is not as long as the first", origin);
    if (std::ssize(row.cells) > Constant::CELL_X || std::ssize(mRows) > Constant::CELL_Y)
        throw FatalError("{}: the map is larger than 9 x 9", origin);
}

void MapSketch::FillLayers(MapData& map, const MapData* previous, Placing placing) {
    // Needs at least one row. Centring rounds down: a map 6 wide starts at column (9 - 6) / 2 = 1,
    // with one free column on its left and two on its right. UpperLeft leaves the corner as it
    // was.
    if (placing == Placing::Centred)
        mCorner = {(Constant::CELL_X - int(mRows.front().cells.size())) / 2,
                   (Constant::CELL_Y - int(mRows.size())) / 2};
    for (int index = 0; index < Constant::CELL_COUNT; ++index) {
        const Spot spot{index % Constant::CELL_X, index / Constant::CELL_X};
        const CellSketch& cell = At(spot);
        map.maBlock[index] = cell.block;
        map.maBTile[index] = BackAt(spot);
        map.maFTile[index] = FrontAt(spot);
        map.maDir[index] = LinkAt(spot, previous);
        map.maWarpIndex[index] = std::max(cell.warpEntry, cell.warpExit);
    }
}

std::array<std::string, Constant::CELL_Y> MapSketch::RowOrigins() const {
    std::array<std::string, Constant::CELL_Y> origins;
    std::ranges::transform(mRows, origins.begin() + mCorner.y, &Row::origin);
    return origins;
}

CellSet MapSketch::Held() const {
    return CellsWhere([this](int cell) { return At({ColumnOf(cell), RowOf(cell)}).held; });
}

// Spots outside the written rows, even off the grid, read as a hole, so callers can look at
// neighbours without checking bounds.
const CellSketch& MapSketch::At(Spot spot) const {
    static const CellSketch hole;
    const int x = spot.x - mCorner.x;
    const int y = spot.y - mCorner.y;
    const bool written = y >= 0 && y < std::ssize(mRows) && x >= 0 && x < std::ssize(mRows[y].cells);
    return written ? mRows[y].cells[x] : hole;
}

TileType MapSketch::BackAt(Spot spot) const {
    const CellSketch& cell = At(spot);
    const bool warp = cell.warpEntry || cell.warpExit;
    if (int(cell.back != Normal) + int(warp) + int(cell.conveyor.has_value()) > 1)
        Fail(spot, "has two back tiles");
    // An entry opens on the side its cell falls towards, an exit on the opposite one: for a fall
    // down, Warp_Down and Warp_Up.
    if (warp)
        return WarpOnSide(cell.warpEntry ? FallAt(spot) : -FallAt(spot));
    return cell.conveyor ? ConveyorAt(spot) : cell.back;
}

// The feeder is one step back along `rail.in`. A cell heading up, fed only by a left neighbour
// heading right, matches {kRight, kUp} and becomes Conveyor_RightUp.
TileType MapSketch::ConveyorAt(Spot spot) const {
    for (const Rail& rail : kRails)
        if (rail.out == At(spot).conveyor && rail.in == At(spot + -rail.in).conveyor)
            return rail.tile;
    Fail(spot, "is a conveyor that no other feeds");
}

// Checks a group from both ends: a first cell needs an & to its right, below it and diagonally
// below, and an & needs a first cell in one of the opposite directions, whose tile decides its
// own.
TileType MapSketch::FrontAt(Spot spot) const {
    const CellSketch& cell = At(spot);
    for (const Quarter& quarter : kQuarters) {
        if (TileOf(quarter, cell.front) != None && !At(spot + -quarter.toFirst).inGroup)
            Fail(spot, "starts a 2 x 2 group that lacks an &");
        if (const TileType tile = TileOf(quarter, At(spot + quarter.toFirst).front);
            cell.inGroup && tile != None)
            return tile;
    }
    if (cell.inGroup)
        Fail(spot, "is an & of no group");
    return cell.front;
}

FallLink MapSketch::LinkAt(Spot spot, const MapData* previous) const {
    const CellSketch& cell = At(spot);
    if (cell.back == None)
        return {};
    if (cell.linked)
        return {NextOf(spot), FallLink::Source::MapLink, LaneEndOf(spot, previous)};
    return {NextOf(spot), cell.noRefill ? FallLink::Source::NoCreate : FallLink::Source::Chain};
}

int MapSketch::NextOf(Spot spot) const {
    if (At(spot).warpEntry)
        return WarpExitOf(spot);

    const Heading fall = FallAt(spot);
    Spot next = spot + fall;
    while (At(next).fallsAcross)
        next = next + fall;
    const CellSketch& cell = At(next);
    const bool fedOtherwise = cell.noRefill || cell.linked || cell.warpExit;
    // -1 ends the chain: ahead is a hole, a cell that gets its blocks in another way, or one that
    // falls straight back at this cell. A cell that falls at a right angle still takes the link.
    return cell.back == None || fedOtherwise || FallAt(next) == -fall ? -1 : next.Index();
}

int MapSketch::WarpExitOf(Spot entry) const {
    for (int index = 0; index < Constant::CELL_COUNT; ++index)
        if (At({index % Constant::CELL_X, index / Constant::CELL_X}).warpExit == At(entry).warpEntry)
            return index;
    Fail(entry, "is a warp with no way out");
}

/// The last cell that the previous map has in this cell's column or row, going the way this cell falls.
int MapSketch::LaneEndOf(Spot spot, const MapData* previous) const {
    const Heading fall = FallAt(spot);
    // A fall with no heading must stop here, as the walk to the edge below would never end.
    if (!previous || fall == Heading{})
        Fail(spot, "has nothing to link to");
    Spot end = spot;
    while ((end + fall).IsOnGrid())
        end = end + fall;
    // Comes back from the edge over the previous map's holes. Falling down column 4, it tries
    // index 76 first, then 67, and so on up the column.
    for (; end.IsOnGrid(); end = end + -fall)
        if (previous->maBTile[end.Index()] != None)
            return end.Index();
    Fail(spot, "links to a lane that the previous map lacks");
}

// The spot must lie in a written row. Cells count from the sketch's left edge, holes included:
// grid column 3 with mCorner.x at 1 is cell 3.
void MapSketch::Fail(Spot spot, std::string_view problem) const {
    throw FatalError("{}: cell {} of the row {}", mRows[spot.y - mCorner.y].origin, spot.x - mCorner.x + 1,
                     problem);
}

} // namespace orlivane
