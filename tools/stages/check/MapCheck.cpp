#include "stages/check/MapCheck.h"

#include "board/model/BlockGroups.h"
#include "board/model/TileGroups.h"
#include "engine/base/FatalError.h"
#include "stages/Features.h"
#include "stages/check/Reach.h"

#include <algorithm>

namespace orlivane {

namespace {

using enum TileType;

bool Spreads(TileType front) {
    return front == Multi01 || front == Web;
}

/// A hold is to last a few moves, so what keeps refills from a held cell must go at one hit.
bool BreaksAtAHit(TileType front) {
    return front == FSlateLv1 || IsThinColorSlate(front) || front == PrisonLv1 || front == BlindLv1 ||
           Spreads(front) || IsCave(front) || front == IronBox_Lv1 || IsMapExtension(front);
}

bool CanRideConveyor(TileType front) {
    return !IsGoldBar(front) && !IsCrayonBox(front) && !IsComboLight(front) && !IsMapExtension(front);
}

/// As a run of letters from "ROYGBP".
std::string_view ColoursOfCrayons(TileType front) {
    constexpr std::string_view kCrayons = "RYGBP";
    if (InRange(front, Crayon_UL_R, Crayon_UL_P))
        return kCrayons.substr(static_cast<int>(front) - static_cast<int>(Crayon_UL_R), 1);
    return front == Crayon_UL_5 ? kCrayons : "";
}

/// Width and height; nothing for a tile that starts no painting.
Heading SizeOfPainting(TileType front) {
    constexpr Heading kSizes[]{{1, 2}, {2, 1}, {2, 2}, {3, 3}};
    return isPaintingTile(front) ? kSizes[static_cast<int>(front) - static_cast<int>(Painting_1x2)]
                                 : Heading{};
}

} // namespace

MapCheck::MapCheck(const Stage& stage, int index)
    : mStage(stage),
      mIndex(index),
      mMap(stage.maps[index]),
      mShape(ShapeOf(mMap)),
      mHeld(index < std::ssize(stage.held) ? stage.held[index] : CellSet()),
      mCurrents(mMap) {}

void MapCheck::Refuse(std::string_view fault, auto test) const {
    for (const int cell : kCells)
        if (mShape[cell] && test(cell))
            Fail(cell, fault);
}

void MapCheck::Fail(int cell, std::string_view fault) const {
    int nth = 0;
    for (int column = 0; column <= ColumnOf(cell); ++column)
        nth += mShape[GetIdx(column, RowOf(cell))];
    throw FatalError("{}: cell {} of the row, not counting holes, {}", mStage.rowOrigins[mIndex][RowOf(cell)],
                     nth, fault);
}

void MapCheck::Run() const {
    CheckChains();
    CheckSlides();
    CheckEmptyStarts();
    CheckRuns();
    CheckPieces();
    if (mIndex > 0)
        CheckLaterMap();
    else
        CheckArtifacts();
    CheckReach();
    CheckHoles();
    CheckLiveGoals();
}

void MapCheck::CheckChains() const {
    Refuse("is fallen into from two sides", [this](int cell) { return mCurrents.IsConfluence(cell); });
    Refuse("is on a chain that runs in a loop", [this](int cell) { return mCurrents.IsOnLoop(cell); });
}

/// While a cell that is cut off stays empty, the board waits for the block diagonally upstream to slide in.
/// One that flows another way never does.
void MapCheck::CheckSlides() const {
    const CellSet belt = CellsWhere([this](int cell) { return IsConveyor(mMap.maBTile[cell]); });
    CellSet everShut = FrontsThat(Spreads).any() ? mShape : FrontsThat(IsBlockingFront);
    if ((everShut & belt).any())
        everShut |= belt;
    const CellSet everLoose = mShape & (~FrontsThat(IsFixture) | belt);

    Refuse("may wait for ever for a slide from a cell that flows another way", [&](int cell) {
        const auto neverComes = [&](int from) {
            return Has(everLoose, from) && !mCurrents.CanSlide(from, cell);
        };
        return everLoose[cell] && mCurrents.IsCutOff(cell, everShut) &&
               std::ranges::any_of(mCurrents.SlideSourcesOf(cell), neverComes);
    });
}

/// Nothing moves before the first swap, which a gap that can fill would pass off as a match.
void MapCheck::CheckEmptyStarts() const {
    const CellSet shut = FrontsThat(IsBlockingFront);
    const CellSet empty = CellsWhere([this](int cell) { return mMap.maBlock[cell] == BlockType::Empty; });
    const CellSet loose = mShape & ~shut & ~empty;
    const auto isLoose = [&](int cell) { return Has(loose, cell); };

    Refuse("starts empty where blocks could get in", [&](int cell) {
        const auto fallsIn = [&](int from) { return loose[from] && mMap.maDir[from].next == cell; };
        return empty[cell] && !FillsCell(mMap.maFTile[cell]) &&
               (!mCurrents.IsCutOff(cell, shut) || std::ranges::any_of(kCells, fallsIn) ||
                std::ranges::any_of(mCurrents.SlideSourcesOf(cell), isLoose));
    });
}

void MapCheck::CheckRuns() const {
    Refuse("starts in a run of three, or may be dealt one",
           [this](int cell) { return MayCompleteRun(cell, kRight) || MayCompleteRun(cell, kDown); });
}

/// The deal looks only one cell ahead, so a random gem before a given pair can match it.
bool MapCheck::MayCompleteRun(int cell, Heading along) const {
    const auto gemAt = [this](int at) {
        const bool inPlay =
            Has(mShape, at) && (IsPrison(mMap.maFTile[at]) || !IsBlockingFront(mMap.maFTile[at]));
        const BlockType block = inPlay ? mMap.maBlock[at] : BlockType::None;
        return IsColor(block) ? GetNormalBlockType(block) : block;
    };
    const BlockType pair = gemAt(Beside(cell, along));
    return IsColor(pair) && gemAt(Beside(Beside(cell, along), along)) == pair &&
           (gemAt(cell) == pair || gemAt(cell) == BlockType::Random);
}

void MapCheck::CheckPieces() const {
    Refuse("needs a colour that never appears", [this](int cell) { return LacksColour(cell); });
    Refuse("starts a painting that is not all under dust", [this](int cell) { return LacksDust(cell); });
    Refuse("has a block where a tile leaves no room for one", [this](int cell) {
        return FillsCell(mMap.maFTile[cell]) && mMap.maBlock[cell] != BlockType::Random;
    });
    Refuse("has a tile that a conveyor would tear from its place", [this](int cell) {
        return IsConveyor(mMap.maBTile[cell]) && !CanRideConveyor(mMap.maFTile[cell]);
    });
    if (HasGoal(MissionType::Ice))
        Refuse("has ice too thick for the goal to count",
               [this](int cell) { return InRange(mMap.maFTile[cell], BlindLv3, BlindLv4); });
    if (HasGoal(MissionType::JewelTile))
        Refuse("is a warp, which never takes a jewel tile",
               [this](int cell) { return IsWarp(mMap.maBTile[cell]); });
}

bool MapCheck::LacksColour(int cell) const {
    const auto lacks = [this](int colour) { return colour >= 0 && !mMap.miPossibleBlock[colour]; };
    return lacks(ColorIndexOf(mMap.maBlock[cell])) || lacks(ColorIndexOf(mMap.maFTile[cell])) ||
           std::ranges::any_of(ColoursOfCrayons(mMap.maFTile[cell]), [&](char letter) {
               return lacks(static_cast<int>(kColourLetters.find(letter)));
           });
}

bool MapCheck::LacksDust(int cell) const {
    const Heading size = SizeOfPainting(mMap.maFTile[cell]);
    for (int dy = 0; dy < size.dy; ++dy)
        for (int dx = 0; dx < size.dx; ++dx)
            if (const int part = Beside(cell, {dx, dy});
                !Has(mShape, part) || !IsJewelDust(mMap.maBTile[part]))
                return true;
    return false;
}

/// The rules set up, turn or count these on the first map alone. Gold bars and crayons are counted over all
/// maps at once, so one on a later map would keep the first from being cleared.
void MapCheck::CheckLaterMap() const {
    CellSet misplaced = FrontsThat(isPaintingTile) | FrontsThat(IsComboLight) | FrontsThat(IsCave);
    for (const MissionType goal : {MissionType::IronBox, MissionType::GoldBar, MissionType::Crayon})
        if (HasGoal(goal))
            misplaced |= PiecesOf(mMap, goal);
    Refuse("works only on the first map", [&](int cell) {
        return misplaced[cell] || mMap.maBTile[cell] == Goal || IsArtifact(mMap.maBlock[cell]);
    });

    const bool allTallied =
        (GoalPieces() & ~PiecesOf(mMap, MissionType::Bag) & ~PiecesOf(mMap, MissionType::BubbleShooter))
            .none();
    Refuse("starts a map with nothing to clear", [&](int) { return allTallied; });
}

/// Any refill may be an artifact, and no other comes while it is on the board.
void MapCheck::CheckArtifacts() const {
    const bool wanted = HasGoal(MissionType::Artifact) || HasGoal(MissionType::Artifact_B);
    Refuse("holds an artifact that no goal asks for",
           [&](int cell) { return IsArtifact(mMap.maBlock[cell]) && !wanted; });
    Refuse("may hold an artifact that has no way to a goal", [&](int cell) {
        const bool spawns = wanted && mCurrents.IsSpring(cell) && !IsFixture(mMap.maFTile[cell]);
        return (spawns || IsArtifact(mMap.maBlock[cell])) && !LeadsToArtifactGoal(cell);
    });
}

bool MapCheck::LeadsToArtifactGoal(int cell) const {
    for (; cell >= 0 && !IsFixture(mMap.maFTile[cell]); cell = mMap.maDir[cell].next)
        if (mMap.maBTile[cell] == Goal)
            return true;
    return false;
}

void MapCheck::CheckReach() const {
    const Reach reach(mMap, Reach::Means::MatchesAndBlasts);
    Refuse("starts a map with no room for a match", [&](int) { return reach.RoomAtStart() == 0; });

    const bool allToCover = HasGoal(MissionType::JewelTile);
    const CellSet floor = PiecesOf(mMap, MissionType::bSlate) | PiecesOf(mMap, MissionType::Painting);
    const CellSet pieces = GoalPieces();
    Refuse("holds a goal that no match or blast can reach", [&](int cell) {
        if (allToCover && !IsFixture(mMap.maFTile[cell]))
            return !reach.HitsBackTile(cell);
        return pieces[cell] && !(floor[cell] ? reach.HitsBackTile(cell) : reach.HitsPiece(cell));
    });
}

/// A player reads a cell that stays empty as a fault of the board. Once a cell is emptied, with every
/// obstacle but its own still standing, refills must get to it down its chain or by a slide; or else its
/// file must say that it is held on purpose, by obstacles that the first matches break at a hit each. The
/// top of a chain with no refills must start empty, under the edge of the board, where it shows from the
/// first frame that nothing comes there.
void MapCheck::CheckHoles() const {
    const CellSet holes = Holes();
    Refuse("is marked as held, but refills get to it", [&](int cell) { return mHeld[cell] && !holes[cell]; });
    Refuse("starts a chain with no refills, and stays empty for good after its first match",
           [&](int cell) { return holes[cell] && IsDry(mMap, cell); });
    Refuse("starts a chain with no refills right under a cell of the board, which seems to fail to fall",
           [&](int cell) { return IsDry(mMap, cell) && Has(mShape, Beside(cell, -mCurrents.FlowAt(cell))); });
    Refuse("is held for good, with no refills up its chain",
           [&](int cell) { return mHeld[cell] && mCurrents.IsCutOff(cell, {}); });
    Refuse("may stay empty for as long as the obstacles above and beside it stand",
           [&](int cell) { return holes[cell] && !mHeld[cell]; });

    const Reach reach(mMap, Reach::Means::Matches);
    const CellSet soonBroken = reach.BrokenAtStart() & FrontsThat(BreaksAtAHit);
    Refuse("is held by obstacles that no match at the start breaks at a hit", [&](int cell) {
        return mHeld[cell] && !IsFedPast(cell, FrontsThat(IsBlockingFront) & ~soonBroken);
    });
}

bool MapCheck::IsFedPast(int cell, const CellSet& shut) const {
    return mCurrents.Fed(shut & ~GroupOf(cell)).test(cell);
}

CellSet HolesOf(const MapData& map) {
    const Currents currents(map);
    const CellSet shape = ShapeOf(map);
    const CellSet blocking = CellsWhere([&](int cell) { return IsBlockingFront(map.maFTile[cell]); });
    return CellsWhere([&](int cell) {
        // The mouth of a chain with no refills that starts empty shows from the start that nothing comes
        // there.
        const bool mouth = IsDry(map, cell) && map.maBlock[cell] == BlockType::Empty;
        return shape[cell] && !IsFixture(map.maFTile[cell]) && !mouth &&
               !currents.Fed(blocking & ~GroupOf(map, cell)).test(cell);
    });
}

bool IsDry(const MapData& map, int cell) {
    return map.maDir[cell].source == FallLink::Source::NoCreate;
}

CellSet GroupOf(const MapData& map, int cell) {
    const CellSet shape = ShapeOf(map);
    const auto starts = [&](int corner) {
        const TileType front = Has(shape, corner) ? map.maFTile[corner] : None;
        return front == GoldBar_UL || front == GoldBar_UL_9 || front == Crayon_UL_5 ||
               InRange(front, Crayon_UL_R, Crayon_UL_P) || front == ComboLightParent;
    };
    const TileType front = map.maFTile[cell];
    if (!IsGoldBar(front) && !IsCrayonBox(front) && !IsComboLight(front))
        return CellsWhere([&](int at) { return at == cell; });
    for (const Heading toCorner : {Heading{}, kLeft, kUp, Heading{-1, -1}})
        if (const int corner = Beside(cell, toCorner); starts(corner))
            return CellsWhere([&](int at) {
                return at == corner || at == Beside(corner, kRight) || at == Beside(corner, kDown) ||
                       at == Beside(corner, {1, 1});
            });
    return CellsWhere([&](int at) { return at == cell; });
}

/// The board counts most goals that clear all there is on the map in play alone. One that a map lacks shows
/// as met there, and would open again on a later map that has some.
void MapCheck::CheckLiveGoals() const {
    using enum MissionType;
    constexpr MissionType kCountedOverAllMaps[]{None,       Score,  Block,         Artifact,
                                                Artifact_B, Bag,    BubbleShooter, bSlate,
                                                GoldBar,    Crayon, IronBox,       ComboLight};
    const auto later = std::span(mStage.maps).subspan(mIndex + 1);
    for (int slot = 0; slot < MapData::kGoalSlots; ++slot) {
        const MissionType goal = mMap.m_ListMissionType[slot];
        const auto piecesOn = [&](const MapData& map) {
            return PiecesOf(map, goal, mMap.miM_Value[slot]).any();
        };
        const bool lapses = !std::ranges::count(kCountedOverAllMaps, goal) && !piecesOn(mMap) &&
                            std::ranges::any_of(later, piecesOn);
        Refuse("starts a map with nothing for a goal that a later map has, which would show it as met and "
               "open it "
               "again",
               [&](int) { return lapses; });
    }
}

bool MapCheck::HasGoal(MissionType goal) const {
    return std::ranges::count(mMap.m_ListMissionType, goal) > 0;
}

CellSet MapCheck::GoalPieces() const {
    CellSet pieces;
    for (int slot = 0; slot < MapData::kGoalSlots; ++slot)
        pieces |= PiecesOf(mMap, mMap.m_ListMissionType[slot], mMap.miM_Value[slot]);
    return pieces;
}

CellSet MapCheck::FrontsThat(bool (*test)(TileType)) const {
    return CellsWhere([&](int cell) { return test(mMap.maFTile[cell]); });
}

} // namespace orlivane
