/*
 * Plays two colour bombs that have been merged into one. The picture swells for 2 seconds and
 * collapses in 0.1, and then square rings of hits spread from the bomb's cell. Whether jewel tiles
 * spread is settled once, before the charge. The bomb itself goes last, and only then does the
 * routine lower the colour bomb count that ends its hold on the board.
 */
#include "board/blast/DoubleColorBomb.h"

#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace orlivane {

namespace {

constexpr float kSwollenScale = 6;
constexpr float kSwellSeconds = 2;
constexpr float kCollapsedScale = 0.1f;
constexpr float kCollapseSeconds = 0.1f;
constexpr float kAfterEffectSeconds = 1.1f;
constexpr float kRingSeconds = 0.1f;
/// Enough to reach the far corner from any cell.
constexpr int kRings = Constant::CELL_X - 1;

/// The square of cells `k` away from the centre, in the order they are hit.
std::vector<GridStep> Ring(int k) {
    std::vector<GridStep> ring;
    const auto addColumn = [&](int dx) {
        for (int dy = -k; dy <= k; ++dy)
            ring.push_back({dx, dy});
    };
    addColumn(-k);
    // The first ring has its own order: left column, right column, then the cells above and below
    // the centre.
    if (k == 1) {
        addColumn(k);
        ring.insert(ring.end(), {{0, -k}, {0, k}});
        return ring;
    }
    // Between the columns, small rings take top and bottom by turns, and large ones the top row first.
    const int width = 2 * k - 1;
    // For k = 2 the width is 3, and i / 2 gives columns -1, -1, 0, 0, 1, 1, top and bottom in
    // turn. For k = 4 it is 7: i from 0 to 6 runs along the top, 7 to 13 along the bottom. The
    // corners belong to the outer columns, so no cell comes twice in a ring of 8k.
    for (int i = 0; i < 2 * width; ++i) {
        const int column = k <= 3 ? i / 2 : i % width;
        const bool top = k <= 3 ? i % 2 == 0 : i < width;
        ring.push_back({1 - k + column, top ? -k : k});
    }
    addColumn(k);
    return ring;
}

void ShowAt(Object& effect, const BlockData& block) {
    effect.SetWorldPosition(block.WorldPosition());
    effect.SetActive(true);
}

} // namespace

void DoubleColorBomb::ColorBombColorBombPang(BlockData& bomb) {
    mBoard->Run(Co_ColorBombColorBombPang(bomb));
}

Routine DoubleColorBomb::Co_ColorBombColorBombPang(BlockData& bomb) {
    const BoardProps& props = mBoard->Props();
    const bool jewel = mBoard->IsExistbJewelTileBlockInSpecialPang(*bomb.Cell(), SPangType::ColorBombX2);
    Object& picture = mBoard->ChargeColorBomb(bomb, kSwollenScale, kSwellSeconds, Ease::InOutQuad);
    ShowAt(*props.ColorBomb02_WaitingEffect, bomb);
    co_await Seconds(kSwellSeconds);
    // It starts from the scale at which the charge ended, so the picture does not jump.
    co_await mBoard->ScalePicture(picture, kSwollenScale, kCollapsedScale, kCollapseSeconds);

    picture.SetActive(false);
    props.ColorBomb02_WaitingEffect->SetActive(false);
    ShowAt(*props.ColorBomb02_AfterEffect, bomb);
    // The wave does not wait for this; the effect is hidden on its own timer.
    mBoard->After(kAfterEffectSeconds, [&props] { props.ColorBomb02_AfterEffect->SetActive(false); });
    PlaySound(eSoundType::Matching_BombX2_Explosion);
    PlaySound(eSoundType::Matching_ColorBombX2);
    co_await DestroyBlocksByColorBombX2(bomb, jewel);

    // The rings begin one cell out and never strike the centre, so the bomb has to be killed
    // separately.
    UseUp(bomb);
    mBoard->SetColorBombPang(mBoard->iColorBombPang() - 1);
}

Routine DoubleColorBomb::DestroyBlocksByColorBombX2(BlockData& bomb, bool jewel) {
    CellData& centre = *bomb.Cell();
    mBoard->BreedJewelTile(centre, jewel);
    for (int k = 1; k <= kRings; ++k) {
        co_await Seconds(kRingSeconds);
        // Near an edge part of the ring lies off the board; GetNeighbor gives null there and the
        // step is skipped.
        for (const GridStep step : Ring(k))
            if (CellData* cell = mBoard->GetNeighbor(centre, step))
                ColorBombX2DeathCheck(*cell, jewel);
    }
}

void DoubleColorBomb::ColorBombX2DeathCheck(CellData& cell, bool jewel) {
    if (cell.IsExistFrontTile()) {
        mBoard->FrontDeath(cell, {.isSBlock = true, .skillCheck = SkillType::ColorBomb});
    } else {
        BlockData* block = cell.Block();
        // Leaving here also skips the jewel tile below, so an empty cell, an artifact or a colour
        // bomb gets none. A front tile takes the hit in place of the block, and its cell can still
        // get one.
        if (!block || IsArtifact(block->mType) || block->IsColorBomb())
            return;
        block->bColorBombTarget = false;
        mBoard->Death(*block, kBlastHit);
    }
    mBoard->BreedJewelTile(cell, jewel);
}

void DoubleColorBomb::UseUp(BlockData& bomb) {
    bomb.mSType = SBlockType::None;
    mBoard->Death(bomb, kQuietHit);
    if (!bomb.IsAlive())
        return;
    // A cover has taken the hit. Without its special kind the block would be nothing, and unseen.
    bomb.mSType = SBlockType::ColorBomb;
    bomb.bColorBombTarget = false;
    bomb.UpdateData();
}

} // namespace orlivane
