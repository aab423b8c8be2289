#pragma once

#include "stages/Cells.h"
#include "stages/Stage.h"

#include <map>
#include <set>
#include <span>

namespace orlivane {

/// The cells that a map has, whatever is on them.
CellSet ShapeOf(const MapData& map);

/// The cells that hold what a goal counts or draws on; none for a goal of gems or points.
CellSet PiecesOf(const MapData& map, MissionType goal, BlockType value = BlockType::None);

/// Names what a player must know to play a stage: "ice", "warps", "fall up" and so on.
std::set<std::string_view> FeaturesOf(const Stage& stage);

/// For each feature, the number of the first of these stages to have it.
std::map<std::string_view, int> IntroductionsIn(std::span<const Stage> stages);

/// Whether a map of one stage is like a map of the other: the same cells with the same things on them and the
/// same falls, or holes and obstacles in the same cells, whichever obstacles they are.
bool AreTwins(const Stage& one, const Stage& other);

} // namespace orlivane
