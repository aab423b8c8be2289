#pragma once

#include "core/kinds/BlockType.h"
#include "core/kinds/TileType.h"
#include "tutorial/film/Film.h"

#include <array>
#include <string_view>

/// The words that layouts and films are written in. Numbers are cells (see DemoBoard), and a step acts on the
/// block that stands there when it runs. Sprite names must outlast the step, as literals do.
namespace orlivane::film {

using Cells = std::vector<int>;

enum class Axis { Column, Row };

/// What a match can break on a cell besides its gem.
enum class Layer { Block, BackTile, FrontTile };

struct Move {
    int from, to;
};

struct Newcomer {
    /// The number of an entering block.
    int block;
    std::string_view look;
};

Cells EveryCell();

// Setting up (SetSteps.cpp)

/// In the next frame the board is laid out again, and the film starts over.
Step Restart();
/// Five sprite names to a row, "." for none.
Step Blocks(std::array<std::string_view, 5> rows);
Step Entering(const std::vector<Newcomer>& blocks);
Step Finger(int cell);
/// Gives the blocks there another look.
Step Become(const Cells& cells, std::string_view look);
/// An empty name takes the tiles away.
Step BackTiles(const Cells& cells, std::string_view sprite);
Step FrontTiles(const Cells& cells, std::string_view sprite);
Step GoalMarkers(const Cells& cells);
/// A full gold box, or a buried painting, by its upper left cell.
Step GoldBox(int cell);
Step Painting(int cell);
Step Caves(const Cells& cells, TileType state);
/// Makes a hole of cells 11 to 13, with an arrow into each.
Step HiddenCells();
Step OpenHiddenCell(int cell);

// Moving and matching (MatchSteps.cpp)

/// The finger drags the block on `from`, which arrives 0.3 s later, and then fades.
Step Swap(int from, int to);
/// The run flies into a cell, whose block becomes a special.
Step Merge(const Cells& run, int into, std::string_view special);
Step Fall(const std::vector<Move>& moves, float seconds);
/// The same for entering blocks: `from` is the block's number.
Step Enter(const std::vector<Move>& moves, float seconds);
/// Gems burst, each in its own colour.
Step Clear(const Cells& cells);
/// A gimmick or a tile there breaks, with the effect of its kind: its sprite goes, or takes the name of what
/// it turns into.
Step Break(const Cells& cells, Layer layer, BlockType kind, std::string_view becomes = "");
Step Break(const Cells& cells, Layer layer, TileType kind, std::string_view becomes = "");
/// Blocks go with no effect.
Step Remove(const Cells& cells);
/// Only the effect of that kind breaking.
Step Effect(const Cells& cells, BlockType kind);

// Blasts (BlastSteps.cpp). They are only pictures: later steps clear what they cross.

Step LineBlast(int cell, Axis axis, std::string_view sprite);
Step PlaceWideBlast(int cell, Axis axis);
Step GrowWideBlast(Axis axis);
Step LaunchWideBlast(Axis axis);
Step BombBlast(int cell);
/// A colour bomb swells, and strikes its targets ever faster. They must all show its colour, as in play.
Step Beams(int cell, const Cells& targets, BlockType color);
Step EndBeams();

// Prizes and what holds them (PrizeSteps.cpp)

/// These pieces fly out of the gold box that has that upper left cell.
Step GoldBarMove(int box, const std::vector<int>& pieces);
Step BagCoinMove(int coin, int cell);
/// For a moment.
Step OpenBags(const Cells& cells);
/// The blocks swell and float away.
Step BlockFloatMove(const Cells& cells);
Step DoorMove(TileType state, int cell);
/// The cave breaks, and its treasure floats away.
Step ReleaseCave(int cell);
/// These two stay in view, enlarged, until the restart.
Step RaiseArtifact(int from, int to);
Step RevealPainting(int cell);

} // namespace orlivane::film
