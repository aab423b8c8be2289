/*
 * Answers a hit on a shooter by picking one bare cell, flying a bubble there and turning the
 * cell's back tile into a slate when the bubble bursts. The tile changes after the flight, so
 * BubbleShooterCheck keeps the cell reserved until then, and a second shot meanwhile picks
 * another.
 */
#include "board/tiles/BubbleShooters.h"

#include "board/Board.h"
#include "board/tiles/TileEffects.h"
#include "board/view/CBezierCurve.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"

namespace orlivane {

namespace {

constexpr float kFiringSeconds = 0.5f;
constexpr float kFlightSeconds = 1 / 1.5f;
/// The bubble rests on its cell for a moment before it bursts.
constexpr float kBurstSeconds = 1.1f * kFlightSeconds;

/// The longer the shot, the wider its arc.
CBezierCurve ArcBetween(const CellData& shooter, const CellData& target) {
    const Vec2 from = shooter.WorldPosition();
    const Vec2 to = target.WorldPosition();
    const int cells = std::abs(target.miX - shooter.miX) + std::abs(target.miY - shooter.miY);
    const Vec2 heading = glm::normalize(to - from);
    // Two cells apart the divisor is 9, ten apart it is 5. It has to stay above zero, so the
    // distance must stay under 20. The sign chosen below makes shots to either side bulge upwards.
    const Vec2 aside = Vec2{heading.y, -heading.x} / (10 - 0.5f * static_cast<float>(cells));
    return {from, (from + to) / 2.f + (shooter.miX < target.miX ? -aside : aside), to};
}

void ProjectileProgress(const CBezierCurve& arc) {
    Object& bubble = *EffectManager::Instance().BubbleShooterProjectileList().Get();
    arc.Place(bubble);
    arc.Carry(bubble, kFlightSeconds);
    tween::After(bubble, kBurstSeconds, [&bubble] { bubble.SetActive(false); });
}

void LaySlate(CellData& target) {
    ShowTileEffect(EffectType::bubbleshooter_appear, target.WorldPosition());
    // Once the tile is no longer Normal, its type alone rules the cell out as a target, so the
    // reservation can go.
    target.mBType = TileType::BSlateLv1;
    target.BubbleShooterCheck = false;
    target.UpdateData();
}

} // namespace

void BubbleShooters::ShootBubble(CellData& shooter) {
    const int slot = mBoard->GetMissionIndexByMissionType(MissionType::BubbleShooter);
    if (slot == Goals::kNoSlot || mBoard->IsGoalMet(slot))
        return;
    CellData* target = mBoard->GetCellData(FindBubbleShooterTargetCellIdx());
    if (!target)
        return;

    shooter.View().FlashFront("bubble_shooter_on", kFiringSeconds);
    ProjectileProgress(ArcBetween(shooter, *target));
    target->BubbleShooterCheck = true;
    // The delay equals the bubble's own timer, so the slate appears as the picture goes. The
    // pointer is kept, so the cell has to outlive the wait.
    mBoard->After(kBurstSeconds, [target] { LaySlate(*target); });
}

int BubbleShooters::FindBubbleShooterTargetCellIdx() const {
    std::vector<int> bare;
    for (const CellData* cell : mBoard->Cells())
        if (cell->mBType == TileType::Normal && !cell->IsExistFrontTile() && !cell->BubbleShooterCheck)
            bare.push_back(cell->miIdx);
    return bare.empty() ? kOffBoard : mBoard->PickOne(bare);
}

} // namespace orlivane
