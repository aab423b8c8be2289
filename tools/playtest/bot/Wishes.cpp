/*
 * Turns the open goals into prices for what can be hit on a resting board. The constructor first
 * sets an urge for each goal slot, which grows as fewer pieces are left, and then builds the
 * tables by cell from those urges. Fronts, backs and stirring are looked up afterwards, while
 * blocks, specials and artifacts are priced on request from the same urges. The board is kept by
 * reference and read again for that, so the wishes hold only while it stays unchanged.
 */
#include "playtest/bot/Wishes.h"

#include "board/Board.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr float kGem = 0.6f;
constexpr float kGemForScore = 2;
constexpr float kGoalPiece = 10;
/// The last piece of a goal is worth this much more, each of the last two half as much, and so on.
constexpr float kLastPiece = 40;
/// Of a hit on something that is only in the way.
constexpr float kObstacle = 3.5f;
constexpr float kCreeper = 6;
/// The share of a thing's worth that goes to a hit which only prepares for it.
constexpr float kPreparing = 0.6f;
constexpr float kPerClosedSide = 0.25f;
constexpr float kStirring = 0.06f;
constexpr float kPerRowDown = 0.03f;

constexpr float kLine = 14;
constexpr float kBomb = 20;
constexpr float kColorBomb = 42;

/// An artifact is as hard to swap one cell on as to let fall this many.
constexpr int kSwapDistance = 4;
// Has to stay above any real way. A cell with no way out keeps 99, since its neighbours can offer
// it only 99 + 1 or 99 + 4.
constexpr int kNoWayOut = 99;
constexpr float kPerCellCarried = 0.3f;

MissionType GoalOf(TileType front) {
    using enum MissionType;
    constexpr std::pair<bool (*)(TileType), MissionType> kGroups[] = {
        {IsFrontSlate, fSlate}, {IsPrison, Prison},   {IsIce, Ice},          {IsCave, Cave},
        {IsGoldBar, GoldBar},   {IsIronBox, IronBox}, {IsCrayonBox, Crayon}, {IsComboLight, ComboLight}};
    for (const auto& [holds, goal] : kGroups)
        if (holds(front))
            return goal;
    switch (front) {
    case TileType::Multi01: return Multi01;
    case TileType::Web: return Web;
    case TileType::Bag: return Bag;
    case TileType::Torch_Off: return Torch;
    case TileType::BubbleShooter: return BubbleShooter;
    default: return None;
    }
}

MissionType GoalOf(BlockType type) {
    using enum MissionType;
    if (IsArtifact(type))
        return type == BlockType::Artifact ? Artifact : Artifact_B;
    if (IsObstacle(type))
        return IsMarble(type) ? Marble : IsLetter(type) ? Letter : DisBlock;
    return type == BlockType::Compass ? Compass : None;
}

/// How a goal names a special; None for no special.
BlockType GoalValueOf(SBlockType special) {
    switch (special) {
    case SBlockType::VLine: return BlockType::AllVLine;
    case SBlockType::HLine: return BlockType::AllHLine;
    case SBlockType::Bomb: return BlockType::AllBomb;
    case SBlockType::ColorBomb: return BlockType::ColorBomb;
    default: return BlockType::None;
    }
}

} // namespace

Wishes::Wishes(const Board& board) : mBoard(board) {
    for (int slot = 0; slot < Goals::GetMissionTypeCnt(); ++slot)
        mUrges[slot] = UrgeOf(slot);
    for (const CellData* cell : board.Cells()) {
        if (!cell->HasBackTile())
            continue;
        const float back = UrgeForBack(*cell);
        const float block =
            cell->Block() && !IsGem(cell->Block()->mType) ? UrgeForBlock(cell->Block()->mType) : 0;
        mBack[cell->miIdx] = back * Awkwardness(*cell);
        // A hit on a cover also brings what lies beneath it nearer, so 60% of the urge for the
        // back and the block is added. A gem beneath adds nothing.
        if (cell->IsExistFrontTile())
            mFront[cell->miIdx] = WeighFront(*cell) * Awkwardness(*cell) + kPreparing * (back + block);
        StirAround(*cell, std::max({back, block, Urge(GoalOf(cell->mFType))}));
    }
    // Added once all the stirring is done, since StirAround keeps the larger of two values and
    // would otherwise compare its own with the row's share.
    for (const CellData* cell : board.Cells())
        mStirring[cell->miIdx] += kPerRowDown * static_cast<float>(cell->miY);

    // Without an open artifact goal the ways out stay 0, and OfCarrying still gives 0, since it
    // multiplies by the urge.
    if (Urge(MissionType::Artifact) + Urge(MissionType::Artifact_B) == 0)
        return;
    MeasureWaysOut();
    for (const CellData* cell : board.Cells())
        if (cell->Block() && IsArtifact(cell->Block()->mType))
            ClearWayFor(*cell);
}

float Wishes::UrgeOf(int slot) const {
    const bool isOpen = mBoard.GetMissionType(slot) != MissionType::None && !mBoard.IsGoalMet(slot);
    const int left = isOpen ? mBoard.GetGoalRemainder(slot) : 0;
    // With 40 pieces left each is worth 10 + 40 / 40 = 11, with 4 left 20, and the last one 50. A
    // goal that is met, or a slot without one, gives 0.
    return left > 0 ? kGoalPiece + kLastPiece / static_cast<float>(left) : 0;
}

float Wishes::Urge(MissionType goal) const {
    const int slot = mBoard.GetMissionIndexByMissionType(goal);
    return slot == Goals::kNoSlot ? 0 : mUrges[slot];
}

float Wishes::UrgeToCollect(BlockType wanted) const {
    float urge = 0;
    for (int slot = 0; slot < Goals::GetMissionTypeCnt(); ++slot)
        if (mBoard.mCurMapData->miM_Value[slot] == wanted)
            urge += mUrges[slot];
    return urge;
}

float Wishes::UrgeForBack(const CellData& cell) const {
    if (IsBackSlate(cell.mBType))
        return Urge(MissionType::bSlate) + Urge(MissionType::BubbleShooter);
    if (IsJewelDust(cell.mBType))
        return cell.miPaintParentIndex == CellData::kNoGroup ? 0 : kPreparing * Urge(MissionType::Painting);
    const bool lacksJewel = cell.mBType == TileType::Normal && !IsFixture(cell.mFType);
    return lacksJewel ? Urge(MissionType::JewelTile) : 0;
}

float Wishes::UrgeForBlock(BlockType type) const {
    // A marble that is only lit goes out again, unless the next move hits it too.
    const float share = type == BlockType::Marble_Off ? kPreparing : 1;
    return share * Urge(GoalOf(type)) + UrgeToCollect(type);
}

float Wishes::WeighFront(const CellData& cell) const {
    const TileType front = cell.mFType;
    const float urge = Urge(GoalOf(front));
    if (IsFixture(front))
        return front == TileType::BubbleShooter ? kPreparing * urge : urge;
    if (IsComboLight(front)) {
        // The lamps go out as soon as they are left alone.
        const CellData* parent = mBoard.GetCellData(cell.mIBigCellParentIndex);
        // The hits that the parent has had raise the price of the next: with no goal for lamps,
        // the first is worth 0.6 * 3.5 = 2.1, and the one after two hits 6.3.
        return kPreparing * (urge + kObstacle) * static_cast<float>(parent ? 1 + parent->miBigCellHitCnt : 0);
    }
    const bool creeps = front == TileType::Multi01 || front == TileType::Web;
    return urge + (creeps || IsMapExtension(front) ? kCreeper : kObstacle);
}

/// Chances at an edge or in a corner are rare, and so worth more.
float Wishes::Awkwardness(const CellData& cell) const {
    const auto isClosed = [&](Direction side) {
        const CellData* neighbor = mBoard.GetNeighbor(cell, side);
        return !neighbor || !neighbor->HasBackTile();
    };
    // A side counts as closed off the board and beside a cell without a back tile alike. A corner
    // with two closed sides gives 1 + 2 * 0.25 = 1.5.
    return 1 + kPerClosedSide * static_cast<float>(std::ranges::count_if(kSides, isClosed));
}

void Wishes::StirAround(const CellData& cell, float urge) {
    if (urge == 0)
        return;
    for (const CellData* other : mBoard.Cells()) {
        const int distance = std::abs(other->miX - cell.miX) + std::abs(other->miY - cell.miY);
        float& stirring = mStirring[other->miIdx];
        // The strongest pull is kept, not the sum, so many wanted cells close together don't
        // outbid an urgent one. An urge of 50 gives 3 in the cell itself, 2 one step away and 1.5
        // two steps away.
        stirring = std::max(stirring, kStirring * urge / (1 + 0.5f * static_cast<float>(distance)));
    }
}

float Wishes::OfBlock(BlockType type, SBlockType special) const {
    const float worth = IsObstacle(type) ? kObstacle : Urge(MissionType::Score) > 0 ? kGemForScore : kGem;
    return worth + UrgeForBlock(type) + UrgeToCollect(GoalValueOf(special));
}

// Only for a real special: whatever is neither a line nor a colour bomb is priced as a bomb, at 20
// or more.
float Wishes::OfSpecial(SBlockType special) const {
    const float asGoal = UrgeToCollect(GoalValueOf(special));
    if (special == SBlockType::ColorBomb)
        return kColorBomb + asGoal;
    // Only a blast breaks an iron box, and only a bomb takes a compass.
    const float asTool = Urge(MissionType::IronBox) + (IsLine(special) ? 0 : Urge(MissionType::Compass));
    return (IsLine(special) ? kLine : kBomb) + asGoal + kPreparing * asTool;
}

void Wishes::MeasureWaysOut() {
    for (const CellData* cell : mBoard.Cells())
        mWayOut[cell->miIdx] = cell->mbArtifactEnd ? 0 : kNoWayOut;
    // Repeats until a pass changes nothing: exchange saves the current ways and hands back those
    // from before the last pass to compare. Ways only shrink and never fall below 0, so this ends.
    // A cell three falls from a goal spot gets 3, and a neighbour whose best way is a swap into it
    // gets 3 + 4 = 7.
    for (MapData::Layer<int> before{}; std::exchange(before, mWayOut) != mWayOut;) {
        for (const CellData* cell : mBoard.Cells()) {
            if (!cell->HasBackTile() || IsFixture(cell->mFType))
                continue;
            int& way = mWayOut[cell->miIdx];
            if (const CellData* next = mBoard.GetCellData(cell->miNextIdx))
                way = std::min(way, mWayOut[next->miIdx] + 1);
            for (const Direction side : kSides)
                if (const CellData* neighbor = mBoard.GetNeighbor(*cell, side))
                    way = std::min(way, mWayOut[neighbor->miIdx] + kSwapDistance);
        }
    }
}

void Wishes::ClearWayFor(const CellData& artifact) {
    const float urge = Urge(GoalOf(artifact.Block()->mType));
    // Each cover along the artifact's chain gains 0.3 of its urge, so 9 at an urge of 30. Two
    // artifacts behind the same cover both add their share.
    for (const CellData* cell = &artifact; cell; cell = mBoard.GetCellData(cell->miNextIdx))
        if (cell->IsExistFrontTile() && !IsFixture(cell->mFType))
            mFront[cell->miIdx] += kPerCellCarried * urge;
}

float Wishes::OfCarrying(BlockType artifact, int from, int to) const {
    // The bonus is for arriving, not for an artifact that stays on its spot. At an urge of 20,
    // going from 5 to 2 gives 20 * 0.9 = 18, and from 2 to 0 gives 20 * (0.6 + 0.6) = 24.
    const float arrival = mWayOut[to] == 0 && from != to ? kPreparing : 0;
    return Urge(GoalOf(artifact)) *
           (kPerCellCarried * static_cast<float>(mWayOut[from] - mWayOut[to]) + arrival);
}

} // namespace orlivane
