/*
 * Turns the swap that has just ended into its blast. SetSBlockPangData takes the pending kind from
 * the board, then either runs one of the three routines here or passes the pair on to the board's
 * colour bomb calls. Each routine asks about jewel tiles before its first hit and hands that one
 * answer to the hits that follow. Each also raises iSpecialPang as it starts; the two with lines
 * lower it themselves, and the one for two bombs ends by waiting for BombFinish.
 */
#include "board/blast/Combinations.h"

#include "board/Board.h"
#include "board/blast/Timeline.h"
#include "board/view/Flinch.h"
#include "board/view/PangBlock.h"
#include "core/effects/EffectManager.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

// A line and a bomb, in seconds from the swap. Each band of the picture swells for half a second first.
constexpr float kRowsAt = 0.5f;
constexpr float kColumnsAt = 1.25f;
constexpr float kBandsEndAt = 1.7f;

// Two bombs
constexpr float kGrownScale = 3;
constexpr float kGrowSeconds = 0.3f;

} // namespace

void Combinations::SetSBlockPangData() {
    // Both moved indices must still lead to a block here, for the results are dereferenced without
    // a test.
    BlockData& dragged = *mBoard->GetBlockData(mBoard->miMovedIdx1);
    BlockData& partner = *mBoard->GetBlockData(mBoard->miMovedIdx2);
    // They count for the goals as what they are now.
    mBoard->TallyBlock(dragged);
    mBoard->TallyBlock(partner);

    // Two that act as one go off as plain blocks, so that neither fires a blast of its own.
    const auto merge = [&]() -> BlockData& {
        dragged.mSType = partner.mSType = SBlockType::None;
        return dragged;
    };
    // The kind is cleared before any blast starts, so a later call cannot fire the same swap
    // again. Only the chosen case calls merge, so a colour bomb paired with another block keeps
    // its special kind, and FireColorBomb can still tell the two apart.
    switch (std::exchange(mBoard->mSPang, SPangType::None)) {
    case SPangType::None: break;
    case SPangType::LineX2: mBoard->Run(LineLinePang(merge())); break;
    case SPangType::LineBomb: mBoard->Run(LineBombPang(merge())); break;
    case SPangType::BombX2: mBoard->Run(BombBombPang(merge())); break;
    case SPangType::ColorBombX2: mBoard->ColorBombColorBombPang(merge()); break;
    case SPangType::LineColorBomb: FireColorBomb(dragged, partner, SBlockType::HLine); break;
    case SPangType::BombColorBomb: FireColorBomb(dragged, partner, SBlockType::Bomb); break;
    case SPangType::ColorBomb: FireColorBomb(dragged, partner, SBlockType::None); break;
    }
}

void Combinations::FireColorBomb(BlockData& first, BlockData& second, SBlockType stype) {
    BlockData& bomb = first.IsColorBomb() ? first : second;
    // ColorBombPang reads the colour to clear from the bomb's own mType, so the bomb has to take
    // the other block's colour before the call.
    bomb.mType = (first.IsColorBomb() ? second : first).mType;
    mBoard->ColorBombPang(bomb, stype);
}

/// The block's row and its column.
Routine Combinations::LineLinePang(BlockData& block) {
    CellData& cell = *block.Cell();
    const bool jewel = mBoard->IsExistbJewelTileBlockInSpecialPang(cell, SPangType::LineX2);
    mBoard->Screen().PlayCharacterAni(kSmallCheer, false);
    ++mBoard->iSpecialPang;
    for (const SBlockType line : {SBlockType::VLine, SBlockType::HLine}) {
        mBoard->FindLineBombDeathBlock(line, cell.miIdx, jewel, Blasts::kLineFuseSeconds);
        mBoard->ShowLineBlast(block, line, /*sounds=*/line == SBlockType::VLine);
    }

    // This is the same fuse that both lines were given, so that the centre goes when they do.
    co_await Seconds(Blasts::kLineFuseSeconds);
    mBoard->BreedJewelTile(cell, jewel);
    mBoard->Death(block, kQuietHit);
    co_await Seconds(Constant::Time_LinebombEnd);
    --mBoard->iSpecialPang;
}

/// Three rows, and then three columns.
Routine Combinations::LineBombPang(BlockData& block) {
    const CellData& cell = *block.Cell();
    const bool jewel = mBoard->IsExistbJewelTileBlockInSpecialPang(cell, SPangType::LineBomb);
    mBoard->Screen().PlayCharacterAni(kBigCheer, false);
    mBoard->Props().Obj_Aura_Charge->SetActive(true);
    ++mBoard->iSpecialPang;
    block.View().Hide();
    for (const Direction way : kSides) {
        const SBlockType line = StepOf(way).dx == 0 ? SBlockType::VLine : SBlockType::HLine;
        // The rows' pictures start at once and the columns' after 1.25 - 0.5 = 0.75 seconds, so
        // each has its half second of swelling before SweepThree hits. If no picture comes back,
        // only the sight is lost, as the hits are timed below.
        const float delay = line == SBlockType::VLine ? kColumnsAt - kRowsAt : 0;
        if (PangBlock* picture = mBoard->GetPangBlock2DataRingBuffer())
            picture->LingBombPangRun(
                {block.mType, line, block.WorldPosition(), cell.miX, cell.miY, way, delay});
    }

    // All three times count from here, so the gaps are 0.5, 0.75 and 0.45 seconds, and a late step
    // does not push back the next.
    Timeline timeline(mBoard->StageObject());
    co_await timeline.At(kRowsAt);
    SweepThree(SBlockType::HLine, cell, jewel);
    co_await timeline.At(kColumnsAt);
    SweepThree(SBlockType::VLine, cell, jewel);
    co_await timeline.At(kBandsEndAt);
    --mBoard->iSpecialPang;
    mBoard->ReleaseAura();
    mBoard->FadeAura();
}

void Combinations::SweepThree(SBlockType line, const CellData& centre, bool jewel) {
    // Rows shift miY and columns shift miX: around (4, 4) the rows hit are 4, 3 and 5. The delay
    // passed on is 0 because the timeline has already done the waiting.
    for (const int aside : {0, -1, 1}) {
        const int index = line == SBlockType::HLine ? GetIdx(centre.miX, centre.miY + aside)
                                                    : GetIdx(centre.miX + aside, centre.miY);
        mBoard->FindLineBombDeathBlock(line, index, jewel, 0);
    }
    PlaySound(eSoundType::Matching_BombXLineBomb);
}

/// The block grows and throbs, and then takes 25 cells with it.
Routine Combinations::BombBombPang(BlockData& block) {
    CellData& cell = *block.Cell();
    // Cell and colour are fixed before the waits, so the blast keeps its place and colour whatever
    // happens to the block meanwhile.
    const BlockType color = block.mType;
    const bool jewel = mBoard->IsExistbJewelTileBlockInSpecialPang(cell, SPangType::BombX2);
    mBoard->Screen().PlayCharacterAni(kBigCheer, false);
    mBoard->Props().Obj_Aura_Charge->SetActive(true);
    ++mBoard->iSpecialPang;
    PlaySound(eSoundType::bombbomb_grow);
    block.View().SetRaised(true);
    co_await tween::Scale(block.Owner(), kGrownScale, kGrowSeconds);
    FlinchBlockScaleBombBombPang(block.Owner());
    co_await Seconds(kDoubleBombFlinchSeconds);

    block.View().SetRaised(false);
    mBoard->BreedJewelTile(cell, jewel);
    PlaySound(eSoundType::Matching_BombX2);
    mBoard->ReleaseAura();
    FindBombBombPangDeathBlcok(color, cell, jewel);
    EffectManager::Instance().AddPangBombX2Effect(cell.WorldPosition());
    if (PangBlock* picture = mBoard->GetPangBomb2DataRingBuffer())
        picture->RunBomb(color, SBlockType::None, cell);
    co_await mBoard->BombFinish();
}

void Combinations::FindBombBombPangDeathBlcok(BlockType color, const CellData& centre, bool jewel) {
    // JewelSpread searches the same table for BombX2, so the test and the blast cover the same
    // cells. Steps are not clipped: from miX 0, a dx of -1 asks for x = -1, which CheckDeathBlock
    // has to cope with.
    for (const GridStep step : kDoubleBombArea)
        mBoard->CheckDeathBlock(color, centre.miX + step.dx, centre.miY + step.dy, jewel);
}

} // namespace orlivane
