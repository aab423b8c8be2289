/*
 * Turns the runs that MatchFinder reports into hits, merges and new specials. CheckMatch takes one
 * snapshot of the map, spreads jewel tiles, then sends each matched block through Resolve, which
 * marks it as a future special, sends it flying to one, or destroys it. A birth spans many frames:
 * the spot keeps its old kind and a list of the blocks flying in, and WaitChangeBlockSType changes
 * it once they are dead.
 */
#include "board/match/Matching.h"

#include "board/Board.h"
#include "board/view/Flinch.h"
#include "core/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace orlivane {

namespace {

constexpr int kBirthPoints = 40;
/// How long a newborn special stays where it is.
constexpr float kBirthRestSeconds = 0.3f;
constexpr int kBlocksPerMatchSound = 3;

} // namespace

MatchFinder::Kinds Matching::MatchableKinds() const {
    MatchFinder::Kinds kinds;
    for (const CellData* cell : mBoard->Cells()) {
        // Kinds are compared without their special kind, so a red line block matches plain red
        // ones. A colour bomb has the kind Bomb01 and becomes None here.
        const BlockType kind =
            cell->Block() && !IsBlind(cell->mFType) ? cell->Block()->mType : BlockType::None;
        kinds[cell->miIdx] = IsColor(kind) || kind == BlockType::Compass ? kind : BlockType::None;
    }
    return kinds;
}

void Matching::CheckMatch() {
    ++miCheckMatchCount;
    const MatchFinder found(MatchableKinds(), mBoard->miMovedIdx1, mBoard->miMovedIdx2);
    // Jewel tiles spread before any block of this pass is hit, so the runs are judged on tiles
    // that those hits have not touched.
    for (const MatchList& run : found.Runs())
        SpreadJewelTiles(run);
    for (int x = 0; x < Constant::CELL_X; ++x)
        for (int y = 0; y < Constant::CELL_Y; ++y)
            if (found.IsMatched(GetIdx(x, y)))
                Resolve(*mBoard->GetBlockData(GetIdx(x, y)), found);
}

void Matching::Resolve(BlockData& block, const MatchFinder& found) {
    // Compass blocks form runs like colours, but such a run destroys nothing and leaves the
    // shuffle count alone.
    if (block.mType == BlockType::Compass)
        return;
    mBoard->ResetShuffleCount();
    // The special has to be asked for first: a spot lies in its own run, so GetTargetTransform
    // would send it flying into itself. Without a target the index is -1, GetBlockData gives null,
    // and the block is simply destroyed.
    if (const SBlockType special = found.SpecialAt(block.CellIdx()); special != SBlockType::None)
        ChangeBlockSType(block, special);
    else if (BlockData* spot = mBoard->GetBlockData(found.GetTargetTransform(block.CellIdx())))
        GoTomb(block, *spot);
    else
        DestroyMatched(block);
}

void Matching::SpreadJewelTiles(const MatchList& run) {
    std::vector<CellData*> cells;
    cells.reserve(run.iCount);
    for (int i = 0; i < run.iCount; ++i)
        cells.push_back(mBoard->GetCellData(run.At(i)));
    if (!mBoard->HasGoal(MissionType::JewelTile) ||
        std::ranges::count(cells, TileType::JewelTile, &CellData::mBType) == 0)
        return;
    for (CellData* cell : cells)
        if (mBoard->BreedJewelTile(*cell, true))
            PlaySound(eSoundType::Pang_JewelTile);
}

void Matching::DestroyMatched(BlockData& block) {
    // From 0 the count goes 1, 2, 0, so the third block plays the sound. It carries over between
    // matches: after five blocks it stands at 2, and the next block sounds.
    mBoard->iNormalPangSoundCnt = (mBoard->iNormalPangSoundCnt + 1) % kBlocksPerMatchSound;
    if (mBoard->iNormalPangSoundCnt == 0)
        PlaySound(eSoundType::Matching_Normal);
    mBoard->Death(block, kMatchHit);
}

/// A special that stands on the spot goes off first, but the block lives on to become the new one.
void Matching::ChangeBlockSType(BlockData& block, SBlockType special) {
    if (IsLine(block.mSType))
        mBoard->LinePang(block);
    else if (block.mSType == SBlockType::Bomb)
        mBoard->BombPang(block);
    else
        mBoard->SplashCheck(block);
    // Protection is tied to the number of this pass, so it lapses by itself when CheckMatch counts
    // on.
    block.miProtectCount = miCheckMatchCount;
    block.mbWaitChange = true;
    block.mWaitSBlockType = special;
}

void Matching::GoTomb(BlockData& member, BlockData& spot) {
    BreakPrison(*member.Cell());
    member.isTombBlock = spot.isTombBlock = true;
    ++mTombBlockCnt;
    spot.mTombChildList.push_back(&member);
    // A line or bomb dies where it stands instead of flying. It is in the child list already, so
    // the birth waits for its death as well.
    if (IsLineOrBomb(member.mSType))
        return mBoard->Death(member, kMatchHit);
    member.mState = BlockState::GoTomb;
    member.Owner().Start(Co_TombMove(member, spot.Cell()->LocalPosition()));
}

Routine Matching::Co_TombMove(BlockData& member, Vec2 target) {
    while (!mBoard->Advance(member, target, Constant::BlockMoveSpeed))
        co_await NextFrame();
    mBoard->Death(member, kMergeHit);
}

/// A merge breaks even the strongest prison.
void Matching::BreakPrison(CellData& cell) {
    if (!IsPrison(cell.mFType))
        return;
    // Lowering the level first lets a single hit finish the prison.
    cell.mFType = TileType::PrisonLv1;
    mBoard->FrontDeath(cell);
}

void Matching::WaitChangeBlockSType(BlockData& block) {
    if (block.mWaitSBlockType == SBlockType::None ||
        std::ranges::any_of(block.mTombChildList, &BlockData::IsAlive))
        return;
    // The children are pooled and will become other blocks, so their pointers must not be kept.
    block.mTombChildList.clear();
    block.mSType = std::exchange(block.mWaitSBlockType, SBlockType::None);
    if (block.IsColorBomb())
        block.mType = BlockType::Bomb01;
    Celebrate(block);

    CellData& cell = *block.Cell();
    // The newborn was never destroyed, so the tiles of its cell get their hit here: the prison if
    // there is one, otherwise the back tile.
    IsPrison(cell.mFType) ? BreakPrison(cell) : mBoard->BackDeath(cell);
    mBoard->After(kBirthRestSeconds, [&block] { block.isTombBlock = block.mbWaitChange = false; });
}

void Matching::Celebrate(BlockData& newborn) {
    newborn.UpdateData();
    Destruction::PlaySoundEffect(newborn);
    mBoard->Screen().PlayCharacterAni(kSmallCheer, false);
    mBoard->UpdateMission_Score(kBirthPoints);
    FlinchBlockScaleSBlock(newborn.Owner());
    EffectManager::Instance().AddPangEffect(newborn.mSType, newborn.WorldPosition(), kBreakEffectScale);
}

} // namespace orlivane
