/*
 * Animates one pooled blast picture from launch to hiding. Each of the three launches goes through
 * Begin, which marks the object busy, and ends in Finish, which frees it. In between, tweens owned
 * by the object carry the timing, so cancelling them ends the whole show.
 */
#include "board/view/PangBlock.h"

#include "board/model/CellData.h"
#include "board/view/Flinch.h"
#include "board/view/SpriteNames.h"
#include "core/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

constexpr float kFlightSeconds = 1;
/// In world units, where the screen is 2 high: from any cell, well past the edge of the board.
constexpr float kLineFlightLength = 1.79f;
/// In UI units: the band is wider, and goes off the screen from any cell.
constexpr float kBandFlightLength = 1150;
constexpr float kBandScale = 1.5f;
constexpr float kSwellSeconds = 0.5f;

/// The band's picture heads left.
float HeadingOf(Direction dir) {
    // Indexed by the number of the Direction, so the order here must match that enum. 180 turns
    // the picture to the right.
    constexpr float kDegrees[] = {0, 0, 180, 270, 90};
    return kDegrees[static_cast<int>(dir)];
}

} // namespace

void PangBlock::OnCreate() {
    mImgBase = &Owner().Get<Sprite>();
    mTrail = Owner().Find("Trail");
}

// Needs an object with a Trail child; the other two launches do not touch the trail. Unless it
// throbs, the picture is not switched on until the delay is over.
void PangBlock::Run(const Launch& launch) {
    Begin(launch.from, "PangBlock", launch.iX, launch.iY);
    mImgBase->SetName(GetBlockSpriteNameByType(launch.type, launch.sType));
    mTrail->SetActive(false);
    if (launch.throbs) {
        Owner().SetActive(true);
        FlinchBlockScaleDouble(Owner());
    }
    // The launch is captured by value because the caller's reference may be gone when the delay
    // ends.
    tween::After(Owner(), launch.delay, [this, launch] {
        Owner().SetActive(true);
        mTrail->SetActive(true);
        if (launch.sounds)
            PlaySound(eSoundType::Use_LineBomb);
        const Vec2 target = Owner().WorldPosition() + OnScreen(launch.dir) * kLineFlightLength;
        tween::Move(Owner(), target, kFlightSeconds).Then([this] { Finish(); });
    });
}

void PangBlock::LingBombPangRun(const Launch& launch) {
    Begin(launch.from, "PangBlock", launch.iX, launch.iY);
    Owner().SetLocalRotation(HeadingOf(launch.dir));
    EffectManager::SettingPangBlock2Texture(Owner().Get<Sprite>("Texture"), launch.type);
    tween::After(Owner(), launch.delay, [this, dir = launch.dir] {
        Owner().SetActive(true);
        tween::Scale(Owner(), kBandScale, kSwellSeconds).With(Ease::OutQuad).Then([this, dir] {
            // Local units here, unlike the world units in Run. Swell and flight follow each other,
            // so the band is done 1.5 seconds after the delay.
            const Vec2 target = Owner().LocalPosition() + OnScreen(dir) * kBandFlightLength;
            tween::MoveLocal(Owner(), target, kFlightSeconds).Then([this] { Finish(); });
        });
    });
}

void PangBlock::RunBomb(BlockType type, SBlockType sType, const CellData& cell) {
    Begin(cell.WorldPosition(), "PangBomb", cell.miX, cell.miY);
    mImgBase->SetName(GetBlockSpriteNameByType(type, sType));
    Owner().SetActive(true);
    tween::After(Owner(), kStepSeconds, [this] { Finish(); });
}

void PangBlock::Finish() {
    mIdle = true;
    // Without this, a picture finished early would still get its delayed start or move, perhaps
    // after the pool has handed it out again.
    tween::Cancel(Owner());
    Owner().SetActive(false);
}

void PangBlock::Begin(Vec2 at, std::string_view kind, int iX, int iY) {
    mIdle = false;
    Owner().SetName(fmt::format("{}_{}x{}", kind, iX, iY));
    Owner().SetWorldPosition(at);
    // An earlier launch may have left another scale, as the band does with 1.5. Showing the object
    // is left to the caller.
    Owner().SetLocalScale(1);
}

} // namespace orlivane
