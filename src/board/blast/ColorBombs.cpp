/*
 * Runs a colour bomb from charge to end as one routine, whose Volley carries the bomb, its targets
 * and its beams through the waits. The charge raises the hold count, CastBeams marks the blocks of
 * the bomb's colour, Detonate strikes them in the order marked, and ColorBombPangEnd kills the
 * bomb and lowers the count. A plain blast strikes its targets as they are, while a combination
 * first turns each into a line or a bomb.
 */
#include "board/blast/ColorBombs.h"

#include "board/Board.h"
#include "board/blast/Timeline.h"
#include "board/view/ColorBombBeam.h"
#include "core/effects/EffectManager.h"
#include "core/sound/SoundManager.h"

namespace orlivane {

namespace {

constexpr float kSwollenScale = 4;
constexpr float kSwellSeconds = 1.79f;
constexpr float kSpinSeconds = 0.2f;
/// Between the first two converted targets going off; each further wait is shorter by the factor.
constexpr float kDetonationInterval = 0.3f;
constexpr float kDetonationMultiplier = 0.92f;
constexpr float kAuraFadeSeconds = 0.1f;

bool IsTarget(const BlockData& block, BlockType color) {
    return block.mType == color && block.Cell() && block.IsAlive() && !block.IsColorBomb();
}

Object& CastBeam(const BlockData& bomb, const BlockData& target) {
    Object& object = *EffectManager::Instance().ColorBombBeamList().Get();
    ColorBombBeam& beam = object.GetOrAdd<ColorBombBeam>();
    beam.SettingLineRenderer(bomb.WorldPosition(), target.WorldPosition());
    beam.SettingColor(target.mType);
    object.SetActive(true);
    return object;
}

/// With the quarter turn that it starts from, that makes a whole one.
void SpinBlock270(BlockData& block) {
    block.Owner().SetLocalRotation(90);
    tween::Rotate(block.Owner(), 360, kSpinSeconds).With(Ease::OutQuint);
}

} // namespace

void ColorBombs::ColorBombPang(BlockData& bomb, SBlockType stype) {
    const bool makesBombs = stype == SBlockType::Bomb;
    const SPangType combination = makesBombs ? SPangType::BombColorBomb : SPangType::LineColorBomb;
    // A plain blast starts without the jewel spread; Mark turns it on later if a target stands on
    // a jewel tile.
    const bool jewel =
        stype != SBlockType::None && mBoard->IsExistbJewelTileBlockInSpecialPang(*bomb.Cell(), combination);
    mBoard->Run(Co_ColorBombPang({&bomb, stype, jewel, makesBombs}));
}

void ColorBombs::CombineColorBombPang(BlockData& special) {
    mBoard->Run(
        Co_ColorBombPang({&special, special.mSType, Board::IsExistJewelTileBlockInSBlockPang(special)}));
}

// The volley is taken by value, because the callers pass a temporary and the routine still uses it
// after they have returned.
Routine ColorBombs::Co_ColorBombPang(Volley volley) {
    Object& picture = ChargeColorBomb(*volley.bomb, kSwollenScale, kSwellSeconds, Ease::OutBack);
    for (Object* glow : picture.Children())
        ScalePicture(*glow, 1, kSwollenScale, kSwellSeconds).With(Ease::InOutQuad);
    mBoard->Props().Obj_Aura_Charge->SetActive(true);
    co_await CastBeams(volley);

    picture.SetActive(false);
    for (Object* beam : volley.beams)
        beam->SetActive(false);
    ReleaseAura();
    PlaySound(eSoundType::Matching_ColorBombX2);
    co_await Detonate(volley);
    ColorBombPangEnd(*volley.bomb);
}

Object& ColorBombs::ChargeColorBomb(BlockData& bomb, float scale, float seconds, Ease ease) {
    PlaySound(eSoundType::Stage_ColorbombStart);
    mBoard->Screen().PlayCharacterAni(kBigCheer, false);
    // Paired with the decrement in ColorBombPangEnd. It comes before any target is marked, because
    // the count keeps dead blocks in their cells, and Strike dereferences the target's cell.
    mBoard->SetColorBombPang(mBoard->iColorBombPang() + 1);
    bomb.View().Hide();

    Object& picture = EffectManager::Instance().AddColorBombSpriteAni(bomb.WorldPosition());
    ScalePicture(picture, 1, scale, seconds).With(ease);
    // The pool may hand over a picture whose glows a single bomb has grown.
    for (Object* glow : picture.Children())
        glow->SetLocalScale(1);
    return picture;
}

Tween& ColorBombs::ScalePicture(Object& picture, float from, float to, float seconds) {
    picture.SetLocalScale(from);
    return tween::Value(mBoard->StageObject(), from, to, seconds,
                        [&picture](float scale) { picture.SetLocalScale(scale); });
}

/// The beams come faster and faster, and the charge takes about as long however many there are.
Routine ColorBombs::CastBeams(Volley& volley) {
    Timeline timeline(mBoard->StageObject());
    float interval = Constant::COLORBOMB_INTERVAL;
    // By position, since refills may join the list meanwhile.
    for (std::size_t i = 0; i < mBoard->Blocks().size(); ++i) {
        BlockData& block = *mBoard->Blocks()[i];
        if (!IsTarget(block, volley.bomb->mType))
            continue;
        Mark(volley, block);
        co_await timeline.After(interval);
        interval *= Constant::COLORBOMB_INTERVAL_MULTIPLIER;
    }
    // Waits out the rest of the charge. The interval has shrunk with each target, so more beams
    // move this end point slightly later.
    co_await timeline.At(Constant::COLORBOMB_DELAY - interval);
}

void ColorBombs::Mark(Volley& volley, BlockData& target) {
    target.bColorBombTarget = true;
    volley.targets.push_back(&target);
    volley.beams.push_back(&CastBeam(*volley.bomb, target));
    if (volley.stype == SBlockType::None) {
        volley.jewel |= target.Cell()->mBType == TileType::JewelTile;
        return;
    }
    // A line combination rolls the direction anew for each target, so rows and columns mix. Any
    // special that the target already had is overwritten.
    target.mSType = IsLine(volley.stype) ? mBoard->RandomLine() : SBlockType::Bomb;
    target.UpdateData();
    SpinBlock270(target);
}

/// Plain targets go off together, and converted ones one by one.
Routine ColorBombs::Detonate(const Volley& volley) {
    // Converted targets go off at about 0, 0.3, 0.576 and 0.83 s. Each wait is 0.92 of the one
    // before, so their sum stays below 0.3 / 0.08 = 3.75 s however many targets there are.
    Timeline timeline(mBoard->StageObject());
    float interval = volley.stype == SBlockType::None ? 0 : kDetonationInterval;
    for (BlockData* target : volley.targets) {
        Strike(volley, *target);
        co_await timeline.After(interval);
        interval *= kDetonationMultiplier;
    }
}

void ColorBombs::Strike(const Volley& volley, BlockData& target) {
    CellData& cell = *target.Cell();
    target.bColorBombTarget = false;
    // The front tile takes the strike in place of the block, which is unmarked by now, so later
    // blasts no longer spare it as a target.
    if (cell.IsExistFrontTile()) {
        mBoard->BreedJewelTile(cell, volley.jewel && volley.stype == SBlockType::None);
        mBoard->FrontDeath(cell);
        return;
    }
    // At most one of the two calls spreads: this one before the death, or the one after it when
    // spreadsAfter is set, as it is for targets turned into bombs.
    mBoard->BreedJewelTile(cell, volley.jewel && !volley.spreadsAfter);
    mBoard->Death(target, kMatchHit);
    mBoard->BreedJewelTile(cell, volley.jewel && volley.spreadsAfter);
}

void ColorBombs::ColorBombPangEnd(BlockData& bomb) {
    FadeAura();
    // Cleared first, so that Death meets a block without a special, even where a line or bomb was
    // combined.
    bomb.mSType = SBlockType::None;
    EffectManager::Instance().AddColorBombEffect(bomb.WorldPosition());
    mBoard->Death(bomb, kMergeHit);
    // Comes last, so that the hold covers the bomb's own death. The hum stops once the count
    // reaches zero.
    mBoard->SetColorBombPang(mBoard->iColorBombPang() - 1);
}

void ColorBombs::ReleaseAura() {
    mBoard->Props().Obj_Aura_Charge->SetActive(false);
    mBoard->Props().Obj_Aura_Active->SetActive(true);
}

void ColorBombs::FadeAura() {
    mBoard->After(kAuraFadeSeconds, [this] { mBoard->Props().Obj_Aura_Active->SetActive(false); });
}

} // namespace orlivane
