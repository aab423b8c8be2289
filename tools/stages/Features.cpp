/*
 * Tells which features a stage has, where the pieces of a goal lie, and whether two stages look
 * alike. One table ties a feature's name to a goal and to a test of a cell: FeaturesOf reads it
 * from cells to names, and PiecesOf from a goal to cells. What the fall links show is added apart,
 * as it takes more than one cell to see. The names are views of literals, so the sets and maps
 * given out can outlive the stages.
 */
#include "stages/Features.h"

#include "board/model/BlockGroups.h"
#include "board/model/TileGroups.h"
#include "stages/check/Currents.h"

#include <algorithm>

namespace orlivane {

namespace {

struct Cell {
    BlockType block;
    TileType back, front;
};

// The test is a plain function pointer, so it can capture nothing and must judge a cell by its
// three layers alone.
struct Piece {
    std::string_view feature;
    MissionType goal;
    bool (*isOn)(Cell);
};

using Goal = MissionType;

// Rows may share a goal, as both kinds of pots do, and one cell may pass several tests, one for
// its block and another for its front, say. A row with Goal::None only names a feature, and
// PiecesOf passes it over.
constexpr Piece kPieces[]{
    {"slates", Goal::bSlate, [](Cell c) { return IsBackSlate(c.back); }},
    {"mosaic", Goal::JewelTile, [](Cell c) { return c.back == TileType::JewelTile; }},
    {"paintings", Goal::Painting, [](Cell c) { return IsJewelDust(c.back); }},
    {"artifacts", Goal::None, [](Cell c) { return c.back == TileType::Goal; }},
    {"conveyors", Goal::None, [](Cell c) { return IsConveyor(c.back); }},
    {"warps", Goal::None, [](Cell c) { return IsWarp(c.back); }},
    {"pots", Goal::DisBlock, [](Cell c) { return IsPot(c.block); }},
    {"coloured pots", Goal::DisBlock, [](Cell c) { return isColorDisBlock(c.block); }},
    {"compasses", Goal::Compass, [](Cell c) { return c.block == BlockType::Compass; }},
    {"letters", Goal::Letter, [](Cell c) { return IsLetter(c.block); }},
    {"marbles", Goal::Marble, [](Cell c) { return IsMarble(c.block); }},
    {"stones", Goal::fSlate, [](Cell c) { return IsPlainSlate(c.front); }},
    {"coloured stones", Goal::fSlate, [](Cell c) { return IsColorSlate(c.front); }},
    {"ice", Goal::Ice, [](Cell c) { return IsIce(c.front); }},
    {"cages", Goal::Prison, [](Cell c) { return IsPrison(c.front); }},
    {"vines", Goal::Multi01, [](Cell c) { return c.front == TileType::Multi01; }},
    {"webs", Goal::Web, [](Cell c) { return c.front == TileType::Web; }},
    {"torches", Goal::Torch, [](Cell c) { return c.front == TileType::Torch_Off; }},
    {"bags", Goal::Bag, [](Cell c) { return c.front == TileType::Bag; }},
    {"caves", Goal::Cave, [](Cell c) { return IsCave(c.front); }},
    {"iron", Goal::IronBox, [](Cell c) { return IsIronBox(c.front); }},
    {"urns", Goal::BubbleShooter, [](Cell c) { return c.front == TileType::BubbleShooter; }},
    {"gold", Goal::GoldBar, [](Cell c) { return IsGoldBar(c.front); }},
    {"crayons", Goal::Crayon, [](Cell c) { return IsCrayonBox(c.front); }},
    {"shrines", Goal::ComboLight, [](Cell c) { return IsComboLight(c.front); }},
    {"hidden cells", Goal::None, [](Cell c) { return IsMapExtension(c.front); }},
};

CellSet CellsWith(const MapData& map, const Piece& piece) {
    return CellsWhere([&](int i) { return piece.isOn({map.maBlock[i], map.maBTile[i], map.maFTile[i]}); });
}

// Any upright step other than kUp counts as down, and any sideways one other than kLeft as right.
std::string_view NameOfFall(Heading fall) {
    if (fall.dx == 0)
        return fall == kUp ? "fall up" : "fall down";
    return fall == kLeft ? "fall left" : "fall right";
}

void AddFalls(const MapData& map, std::set<std::string_view>& features) {
    // Kept apart from `features`, which may hold the falls of earlier maps: a map that falls down
    // and another that falls left give both names, but no currents.
    std::set<std::string_view> falls;
    for (const int cell : kCells) {
        const FallLink& link = map.maDir[cell];
        // Comes before the check of `next`, so that a cell with no next one still tells of its
        // source.
        if (link.source != FallLink::Source::Chain)
            features.insert(link.source == FallLink::Source::MapLink ? "links" : "dry chains");
        // A step between two cells of the same warp is a jump and has no direction to name. The
        // index must not be 0, or two cells without a warp would pass for a pair.
        if (link.next < 0 || (map.maWarpIndex[cell] && map.maWarpIndex[cell] == map.maWarpIndex[link.next]))
            continue;
        const Heading fall = Currents::HeadingOf(cell, link.next);
        falls.insert(NameOfFall(fall));
        // One step along the heading should land on the next cell; if it lands elsewhere, the link
        // leaps over something.
        if (Beside(cell, fall) != link.next)
            features.insert("gaps");
    }
    if (falls.size() > 1)
        features.insert("currents");
    // Moves the names out of `falls`, so their number has to be checked first.
    features.merge(falls);
}

} // namespace

// A cell belongs to the shape if it has any back but None, whatever stands on it.
CellSet ShapeOf(const MapData& map) {
    return CellsWhere([&](int cell) { return map.maBTile[cell] != TileType::None; });
}

// `value` matters for DisColor alone, which has no row in the table: it picks the one colour of
// pot to find, and a block that is no coloured pot finds nothing.
CellSet PiecesOf(const MapData& map, MissionType goal, BlockType value) {
    if (goal == Goal::DisColor)
        return CellsWhere([&](int cell) { return isColorDisBlock(value) && map.maBlock[cell] == value; });
    CellSet cells;
    // Joins the cells of each row with this goal, so DisBlock finds plain and coloured pots alike.
    // Without the check for None, that goal would gather artifacts, conveyors, warps and hidden
    // cells.
    for (const Piece& piece : kPieces)
        if (piece.goal == goal && goal != Goal::None)
            cells |= CellsWith(map, piece);
    return cells;
}

std::set<std::string_view> FeaturesOf(const Stage& stage) {
    std::set<std::string_view> features;
    if (stage.maps.size() > 1)
        features.insert("maps");
    for (const MapData& map : stage.maps) {
        for (const Piece& piece : kPieces)
            if (CellsWith(map, piece).any())
                features.insert(piece.feature);
        AddFalls(map, features);
    }
    return features;
}

std::map<std::string_view, int> IntroductionsIn(std::span<const Stage> stages) {
    std::map<std::string_view, int> first;
    for (const Stage& stage : stages)
        for (const std::string_view feature : FeaturesOf(stage)) {
            // Only the first stage with a feature makes the entry; the minimum then lets the
            // stages come in any order. With stage 12 before stage 7, the entry starts at 12 and
            // drops to 7.
            int& number = first.try_emplace(feature, stage.row.miIndex).first->second;
            number = std::min(number, stage.row.miIndex);
        }
    return first;
}

// One pair of like maps is enough, at whatever place each has in its stage, so stages with
// different numbers of maps can be twins.
bool AreTwins(const Stage& one, const Stage& other) {
    // Of the links only `next` is compared: the same flow from another source is still the same
    // grid.
    const auto sameGrid = [](const MapData& a, const MapData& b) {
        return a.maBTile == b.maBTile && a.maFTile == b.maFTile && a.maBlock == b.maBlock &&
               std::ranges::equal(a.maDir, b.maDir, {}, &FallLink::next, &FallLink::next);
    };
    // The pieces on the floor count as much as those standing on it: one board with thicker slates, or with
    // dust where the other has slates, is the same board to a player.
    const auto piecesOf = [](const MapData& map) {
        return CellsWhere([&](int cell) {
            const TileType floor = map.maBTile[cell];
            return map.maFTile[cell] != TileType::None || IsObstacle(map.maBlock[cell]) ||
                   IsTreasure(map.maBlock[cell]) || IsBackSlate(floor) || IsJewelDust(floor) ||
                   floor == TileType::JewelTile;
        });
    };
    // A board with no pieces is a shape alone, which many stages share.
    const auto sameOutline = [&](const MapData& a, const MapData& b) {
        // The shape has to match as well, since the same pieces on a differently cut board make
        // another outline.
        return piecesOf(a).any() && piecesOf(a) == piecesOf(b) && ShapeOf(a) == ShapeOf(b);
    };
    return std::ranges::any_of(one.maps, [&](const MapData& a) {
        return std::ranges::any_of(other.maps,
                                   [&](const MapData& b) { return sameGrid(a, b) || sameOutline(a, b); });
    });
}

} // namespace orlivane
