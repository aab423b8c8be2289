#pragma once

#include "core/kinds/BlockType.h"
#include "core/kinds/MissionType.h"
#include "core/kinds/SBlockType.h"
#include "core/kinds/TileType.h"

#include <string_view>

/// The sprites of the board's things. A thing that has none gives an empty name.
namespace orlivane {

std::string_view GetBlockSpriteNameByType(BlockType type, SBlockType stype = SBlockType::None);
std::string_view GetTileSpriteNameByType(TileType type);
std::string_view GetCrayonSpriteName(BlockType color);
std::string_view GetMissionIconByMissionType(MissionType type);
/// The icon of what a Block or DisColor goal collects.
std::string_view GetBlockNameByType(BlockType value);
/// A goal's icon wherever it is shown: a goal that collects blocks shows the block it wants, as a red gem
/// would tell the player wrongly what an orange goal asks for; any other shows its kind's icon.
std::string_view GoalIconName(MissionType type, BlockType value);

} // namespace orlivane
