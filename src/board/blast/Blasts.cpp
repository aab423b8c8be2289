/*
 * Carries out line and bomb blasts in two strands: pictures taken from ring buffers, and hits that
 * damage cells on a timer. LinePang and BombPang raise iSpecialPang to hold the board, and each
 * raise is paired with one decrement, by a timer for lines and in BombFinish for bombs. The
 * routines run on the stage's object, so they end with it. A hit goes to the front tile if the
 * cell has one, and only otherwise to what lies beneath.
 */
#include "board/blast/Blasts.h"

#include "board/Board.h"
#include "board/view/Flinch.h"
#include "board/view/PangBlock.h"
#include "core/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace orlivane {

namespace {

constexpr float kSweepSecondsPerCell = 0.065f;
constexpr float kBombFuseSeconds = 0.25f;

// Marked targets are spared because their colour bomb strikes them itself later. Unlike a line
// hit, a bomb hit does not spare line blocks while mbChangeBlockDone is unset.
bool IsSparedByBomb(const BlockData& block) {
    return block.bColorBombTarget || block.IsColorBomb() || block.mType == BlockType::Bomb01 ||
           block.isTombBlock || IsArtifact(block.mType);
}

} // namespace

void Blasts::LinePang(BlockData& block) {
    mBoard->Screen().PlayCharacterAni(kSmallCheer, false);
    ++mBoard->iSpecialPang;
    // Released by the clock, not by the end of the sweep: 1.15 - 0.35 leaves 0.8 s, room for about
    // twelve steps of 0.065 s.
    mBoard->After(kLineHoldSeconds, [this] { --mBoard->iSpecialPang; });
    const bool jewel = mBoard->IsExistJewelTileBlockInSBlockPang(block, block.mSType);
    FindLineBombDeathBlock(block.mSType, block.CellIdx(), jewel, kLineFuseSeconds);
    ShowLineBlast(block, block.mSType, /*sounds=*/true);
}

void Blasts::ShowLineBlast(const BlockData& block, SBlockType line, bool sounds) {
    const bool across = line == SBlockType::HLine;
    const CellData& cell = *block.Cell();
    // Only the second picture gets sounds, so a blast is heard once. A null from the ring buffer
    // drops that picture alone, since the hits do not depend on it.
    const auto launch = [&](Direction dir, bool first) {
        if (PangBlock* picture = mBoard->GetPangBlockDataRingBuffer())
            picture->Run({block.mType, line, block.WorldPosition(), cell.miX, cell.miY, dir, kLineFuseSeconds,
                          first, sounds && !first});
    };
    launch(across ? Direction::Left : Direction::Up, true);
    launch(across ? Direction::Right : Direction::Down, false);
}

void Blasts::FindLineBombDeathBlock(SBlockType line, int index, bool jewel, float delay) {
    if (const CellData* from = mBoard->GetCellData(index))
        mBoard->Run(Sweep(line, *from, jewel, delay));
}

Routine Blasts::Sweep(SBlockType line, const CellData& from, bool jewel, float delay) {
    const GridStep way = StepOf(line == SBlockType::HLine ? Direction::Right : Direction::Down);
    const auto indexAt = [&](int distance) {
        return GetIdx(from.miX + way.dx * distance, from.miY + way.dy * distance);
    };

    // Counted before the fuse wait, so IsSweeping holds from the start of the routine to the last
    // hit.
    ++mSweeps;
    co_await Seconds(delay);
    CheckLineBombCellBlockDeath(from.miIdx, jewel);
    // Runs until both ends are off the grid, so the longer arm finishes alone. From column 2 of a
    // six-wide row, the steps hit 1 and 3, then 0 and 4, then only 5.
    for (int distance = 1; indexAt(-distance) != kOffBoard || indexAt(distance) != kOffBoard; ++distance) {
        co_await Seconds(kSweepSecondsPerCell);
        CheckLineBombCellBlockDeath(indexAt(-distance), jewel);
        CheckLineBombCellBlockDeath(indexAt(distance), jewel);
    }
    --mSweeps;
}

/// The back tile under a block is hit twice: here, and by the block's death.
void Blasts::CheckLineBombCellBlockDeath(int index, bool jewel, SkillType skill) {
    CellData* cell = mBoard->GetCellData(index);
    if (!cell)
        return;
    mBoard->BreedJewelTile(*cell, jewel);
    if (cell->HasFrontTile())
        return mBoard->FrontDeath(*cell, {.isSBlock = true, .skillCheck = skill});
    if (cell->HasBackTile() && cell->mBType != TileType::JewelTile)
        mBoard->BackDeath(*cell);
    if (BlockData* block = cell->Block(); block && !IsSparedByLine(*block))
        mBoard->Death(*block, kBlastHit);
}

bool Blasts::IsSparedByLine(const BlockData& block) const {
    const bool awaitsItsTurn = block.bColorBombTarget || (!mBoard->mbChangeBlockDone && IsLine(block.mSType));
    return awaitsItsTurn || block.IsColorBomb() || IsTreasure(block.mType);
}

void Blasts::BombPang(BlockData& block) {
    mBoard->Screen().PlayCharacterAni(kSmallCheer, false);
    ++mBoard->iSpecialPang;
    FlinchBlockBombpang(block.Owner());
    mBoard->Run(Explode(block, mBoard->IsExistJewelTileBlockInSBlockPang(block, SBlockType::Bomb)));
}

/// The fuse is shorter than the time that a dead block keeps its cell.
Routine Blasts::Explode(BlockData& bomb, bool jewel) {
    // Cell and colour are read before the wait, so the blast keeps the centre and the colour it
    // was fired with.
    CellData& cell = *bomb.Cell();
    const BlockType color = bomb.mType;
    co_await Seconds(kBombFuseSeconds);

    if (bomb.IsAlive()) {
        // It stood on the spot of a new special, and lives on as that.
        tween::Cancel(bomb.Owner());
        bomb.Owner().SetLocalScale(1);
    } else {
        bomb.View().Hide();
    }
    // kBombArea leaves out the centre, so the jewel spread for the bomb's own cell is done here.
    mBoard->BreedJewelTile(cell, jewel);
    PlaySound(eSoundType::Use_Bomb);
    FindBombPangDeathBlock(color, cell, jewel);
    EffectManager::Instance().AddPangBombEffect(cell.WorldPosition());
    if (PangBlock* picture = mBoard->GetPangBombDataRingBuffer())
        picture->RunBomb(color, SBlockType::Bomb, cell);
    co_await BombFinish();
}

Routine Blasts::BombFinish() {
    co_await NextFrame();
    --mBoard->iSpecialPang;
    mBoard->Props().Obj_Aura_Active->SetActive(false);
}

void Blasts::FindBombPangDeathBlock(BlockType color, const CellData& centre, bool jewel) {
    // Around the corner (0, 0), seven of the twelve positions are off the grid, and only (1, 0),
    // (0, 1), (1, 1), (2, 0) and (0, 2) can be hit.
    for (GridStep step : kBombArea)
        CheckDeathBlock(color, centre.miX + step.dx, centre.miY + step.dy, jewel);
}

void Blasts::CheckDeathBlock(BlockType color, int x, int y, bool jewel) {
    CellData* cell = mBoard->GetCellAt(x, y);
    if (!cell)
        return;
    if (mBoard->BreedJewelTile(*cell, jewel))
        PlaySound(eSoundType::Pang_JewelTile);
    if (cell->HasFrontTile())
        return mBoard->FrontDeath(*cell, {.isSBlock = true, .colorCheck = color});
    if (BlockData* block = cell->Block(); block && !IsSparedByBomb(*block))
        mBoard->Death(*block, kBlastHit);
}

} // namespace orlivane
