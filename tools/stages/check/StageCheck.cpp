/*
 * Checks a stage from the whole down to the cells: settings, block pool, goals, then each map by
 * itself. The first fault throws and ends the check, so a stage reports one fault at a time.
 * Moves, colours and goals are read from the first map alone, so a stage needs at least one map.
 */
#include "stages/check/StageCheck.h"

#include "board/model/BlockGroups.h"
#include "engine/base/FatalError.h"
#include "stages/Features.h"
#include "stages/check/MapCheck.h"

#include <algorithm>

namespace orlivane {

namespace {

using enum MissionType;

/// With two colours a board seldom stops matching by itself.
constexpr int kFewestColours = 3;
/// A refill is taken from the pool while the block it replaces is still dying, and may queue behind others.
constexpr int kPoolReserve = 3 * Constant::CELL_X;

void CheckSettings(const Stage& stage) {
    const MapData& rules = stage.maps.front();
    if (rules.miMoveCount == 0 || rules.miS_Count == 0 || stage.goalOrigins.empty())
        throw FatalError("{}: the stage lacks its moves, its score or a goal", stage.origin);
    if (std::ranges::count(rules.miPossibleBlock, true) < kFewestColours)
        throw FatalError("{}: the stage has fewer than {} colours", stage.origin, kFewestColours);
    // Only the entries for maps that exist are compared. Panels 0, 1, 1 make a set of two against
    // a span of three, which is refused.
    const std::span panels(stage.row.miWayPoint.data(), stage.maps.size());
    if (std::set(panels.begin(), panels.end()).size() != panels.size())
        throw FatalError("{}: two maps lie on one panel", stage.origin);
}

/// A cleared map keeps its blocks, and by then any of its cells may hold one.
void CheckPool(const Stage& stage) {
    // All maps are added up, not just the largest: two maps of 40 cells each need 80 blocks on top
    // of the reserve.
    int blocks = kPoolReserve;
    for (const MapData& map : stage.maps)
        blocks += static_cast<int>(ShapeOf(map).count());
    if (blocks > Constant::MAX_RING_BLOCKDATA)
        throw FatalError("{}: the stage may need {} blocks, and the pool has {}", stage.origin, blocks,
                         Constant::MAX_RING_BLOCKDATA);
}

bool CanAppear(BlockType wanted, const MapData& rules) {
    if (InRange(wanted, BlockType::AllBomb, BlockType::ColorBomb))
        return true;
    // IsColor has to come first, as only a colour has an index into miPossibleBlock. A block that
    // GetNormalBlockType turns into another one fails here.
    return IsColor(wanted) && wanted == GetNormalBlockType(wanted) &&
           rules.miPossibleBlock[ColorIndexOf(wanted)];
}

/// What is wrong with a goal; empty if nothing is.
std::string_view FaultOfGoal(const Stage& stage, int slot) {
    const MapData& first = stage.maps.front();
    const MissionType goal = first.m_ListMissionType[slot];
    // The goal and its value come from the first map, whichever map is searched for pieces.
    const auto hasPieces = [&](const MapData& map) {
        return PiecesOf(map, goal, first.miM_Value[slot]).any();
    };
    const auto needs = [](bool met, std::string_view fault) { return met ? "" : fault; };

    // Tested before the switch, whose default would otherwise accept these goals wherever a map
    // has matching pieces.
    if (goal >= fSlate_Red && goal <= fSlate_Purple)
        return "no rule ever meets this goal";
    switch (goal) {
    case None: return "a gap in the goal slots";
    case Score: return "";
    case Block: return needs(CanAppear(first.miM_Value[slot], first), "the goal's gem never appears");
    case Artifact:
    case Artifact_B:
        return needs(std::ranges::count(first.maBTile, TileType::Goal), "the artifacts have no goal cell");
    case Bag:
    case BubbleShooter: return needs(hasPieces(first), "the first map has nothing that yields this goal");
    // Every map needs a jewel tile of its own, while for the default goals below one map with
    // pieces is enough.
    case JewelTile:
        return needs(std::ranges::all_of(stage.maps, hasPieces), "a map has no jewel tile to spread");
    default: return needs(std::ranges::any_of(stage.maps, hasPieces), "no map has what this goal clears");
    }
}

} // namespace

void CheckStage(const Stage& stage) {
    CheckSettings(stage);
    CheckPool(stage);
    // A goal's slot is also its index in goalOrigins, which lets the error point at the goal
    // itself rather than at the stage.
    for (int slot = 0; slot < std::ssize(stage.goalOrigins); ++slot)
        if (const std::string_view fault = FaultOfGoal(stage, slot); !fault.empty())
            throw FatalError("{}: {}", stage.goalOrigins[slot], fault);
    for (int map = 0; map < std::ssize(stage.maps); ++map)
        MapCheck(stage, map).Run();
}

} // namespace orlivane
