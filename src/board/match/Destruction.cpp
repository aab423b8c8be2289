/*
 * Carries out a hit on a block. Death is the way in: it applies the rule of the block's kind,
 * tallies the block for the goals, lets a front tile take the hit or else passes it to the back
 * tile, and kills the block if its kind breaks. A kill sets off a bomb, line or colour bomb, and a
 * hit can splash onto the neighbours, where Death may run again. A killed block is only marked
 * here; Settling deletes it after a delay.
 */
#include "board/match/Destruction.h"

#include "board/Board.h"
#include "core/effects/EffectManager.h"
#include "core/sound/SoundManager.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kHitPoints = 10;
/// A marble that a hit lights stays lit through the end of this move and goes out at the end of the next.
constexpr int kLitMarbleMoves = 2;

bool IsMatchColorFSlate(BlockType color, TileType front) {
    return IsColorSlate(front) && ColorIndexOf(front) == ColorIndexOf(color);
}

bool IsMatchColorDisBlock(BlockType color, BlockType obstacle) {
    return isColorDisBlock(obstacle) && ColorIndexOf(obstacle) == ColorIndexOf(color);
}

} // namespace

void Destruction::Death(BlockData& block, BlockHit hit) {
    CellData* cell = block.Cell();
    if (!cell || !block.IsAlive() || !block.mTombChildList.empty())
        return;
    // The kind's rule runs before the protection test, so a protected block can still splash its
    // neighbours but is neither tallied nor killed.
    const bool breaks = ApplyKindRule(block, hit);
    if (block.miProtectCount == mBoard->miCheckMatchCount)
        return;
    mBoard->TallyBlock(block);

    if (cell->IsExistFrontTile()) {
        // With bEffect set, a hit on a covered block scores twice: 10 here for the tile and 10 in
        // ShowBreak, as the block lives on.
        mBoard->UpdateMission_Score(kHitPoints);
        cell->isEmptyCell = false;
        mBoard->FrontDeath(*cell);
    } else {
        if (!IsDisBlock(block.mType))
            mBoard->BackDeath(*cell);
        if (breaks)
            Kill(block);
    }
    if (block.IsAlive())
        block.UpdateData();
    // A line that goes off is its own show.
    if (hit.bEffect && (block.IsAlive() || !IsLine(block.mSType)))
        ShowBreak(block);
}

/// False if the block only changes.
bool Destruction::ApplyKindRule(BlockData& block, BlockHit hit) {
    using enum BlockType;
    const auto become = [&block](BlockType type) {
        block.mType = type;
        return false;
    };
    switch (block.mType) {
    // Four hits break a DisBLv04: three lower it to DisBLv01, and the fourth falls to the default,
    // which returns true.
    case DisBLv04: return become(DisBLv03);
    case DisBLv03: return become(DisBLv02);
    case DisBLv02: return become(DisBLv01);
    case MarbleLv2_On:
    case MarbleLv2_Off: return false;
    case Marble_Off:
        PlaySound(eSoundType::Pang_Torch);
        block.iMarbleCheck = kLitMarbleMoves;
        return become(Marble_On);
    case Letter_Lock: PlaySound(eSoundType::Pang_Bottle); return become(Letter_Unlock);
    case Marble_On:
        PlaySound(eSoundType::Pang_Pot);
        Collect(block, MissionType::Marble);
        return true;
    case Letter_Unlock:
        PlaySound(eSoundType::Pang_BottleLetter);
        Collect(block, MissionType::Letter);
        return true;
    case Compass: Collect(block, MissionType::Compass); return true;
    case Artifact:
        Collect(block, MissionType::Artifact);
        // Artifact goals are judged by this tally; those for marbles, letters and compasses by
        // what is left on the board.
        ++mBoard->miMissionFindTreasureCount;
        return true;
    case Artifact_B:
        Collect(block, MissionType::Artifact_B);
        ++mBoard->miMissionFindTreasureCount_2;
        return true;
    default:
        if (IsObstacle(block.mType))
            Collect(block, MissionType::DisBlock);
        else if (hit.bSplash && !block.IsColorBomb())
            SplashCheck(block);
        return true;
    }
}

void Destruction::Collect(const BlockData& block, MissionType goal) {
    mBoard->CheckMissionBlockEffect(goal, block.WorldPosition());
}

void Destruction::Kill(BlockData& block) {
    mBoard->VacateCell(*block.Cell());
    block.StopMotion();
    // This must come before the blasts below: Death turns away a block that is not alive, so a
    // blast that comes back to this one cannot set it off again.
    block.mState = BlockState::Death;
    if (isColorDisBlock(block.mType))
        mBoard->CountObstacleGone(block.mType);
    if (block.mSType == SBlockType::Bomb) {
        block.View().HideSpark();
        return mBoard->BombPang(block);
    }
    block.View().Hide();
    if (IsLine(block.mSType))
        return mBoard->LinePang(block);
    if (!block.IsColorBomb())
        return;
    // A colour bomb that is broken by a hit brings no target colour, so it takes one from the
    // board; if there is none, it goes without a blast.
    block.mType = GetRandomBlockTypeInMap();
    if (block.mType != BlockType::None)
        mBoard->ColorBombPang(block, SBlockType::None);
}

// A colour enters the list once, whatever its number: nine red blocks and one blue give a list of
// two.
BlockType Destruction::GetRandomBlockTypeInMap() {
    std::vector<BlockType> colors;
    for (const BlockData* block : mBoard->Blocks())
        if (IsColor(block->mType) && std::ranges::count(colors, block->mType) == 0)
            colors.push_back(block->mType);
    return colors.empty() ? BlockType::None : mBoard->PickOne(colors);
}

void Destruction::ShowBreak(const BlockData& block) {
    EffectManager& effects = EffectManager::Instance();
    effects.AddPangEffect(block.mType, block.WorldPosition(), kBreakEffectScale);
    if (block.mSType != SBlockType::Bomb)
        effects.AddPangEffect(block.mSType, block.WorldPosition(), kBreakEffectScale);
    PlaySoundEffect(block);
    mBoard->UpdateMission_Score(kHitPoints);
}

// At most one sound plays, chosen by the type the hit has left: a DisBLv03 just lowered to
// DisBLv02 plays Pang_Pot.
void Destruction::PlaySoundEffect(const BlockData& block) {
    if (IsLineOrBomb(block.mSType))
        PlaySound(eSoundType::Matching_Bomb);
    else if (block.IsColorBomb())
        PlaySound(eSoundType::Matching_ColorBomb);
    else if (InRange(block.mType, BlockType::DisBLv01, BlockType::DisBLv02) || isColorDisBlock(block.mType))
        PlaySound(eSoundType::Pang_Pot);
    else if (IsArtifact(block.mType))
        PlaySound(eSoundType::Pang_Artifact);
    else if (block.mType == BlockType::Compass)
        PlaySound(eSoundType::Pang_Compass);
}

// Needs the block still in its cell, which holds because ApplyKindRule runs before Kill.
void Destruction::SplashCheck(const BlockData& block) {
    for (Direction side : kSides)
        if (CellData* neighbor = mBoard->GetNeighbor(*block.Cell(), side))
            PangNearSplashTileBlock(block.mType, *neighbor, side);
}

void Destruction::PangNearSplashTileBlock(BlockType color, CellData& neighbor, Direction side) {
    const TileType front = neighbor.mFType;
    if (IsPossibleSplashPangInFTile(front) || IsMatchColorFSlate(color, front) ||
        front == ExtensionTowards(side))
        return mBoard->FrontDeath(neighbor);
    if (IsCrayonBox(front))
        return mBoard->FrontDeath(neighbor, {.colorCheck = color});

    // A front tile shields the block behind it, even a tile that the splash leaves alone.
    BlockData* block = neighbor.HasFrontTile() ? nullptr : neighbor.Block();
    if (block && (IsDisBlock(block->mType) || IsMatchColorDisBlock(color, block->mType)))
        Death(*block, kMatchHit);
}

} // namespace orlivane
