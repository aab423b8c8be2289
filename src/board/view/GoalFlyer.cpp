/*
 * Dresses a pooled object as a goal's icon and runs its whole flight as one routine. The caller
 * takes a flyer, then gives it an icon and a path; the routine hides the object at the end.
 */
#include "board/view/GoalFlyer.h"

#include "core/effects/EffectManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kHoverSeconds = 0.1f;
constexpr float kTravelSeconds = 1.f / 3;
constexpr float kStartScale = 0.8f;
constexpr float kPoppedScale = 1.2f;
constexpr float kLandedScale = 0.75f;
constexpr float kPulseScale = 0.9f;

} // namespace

GoalFlyer& GoalFlyer::Take() {
    return EffectManager::Instance().MissionBlockEffectList().Get()->GetOrAdd<GoalFlyer>();
}

void GoalFlyer::OnCreate() {
    mSprite = &Owner().Get<Sprite>("Sprite");
    mPaintings = &Owner().Child("Painting");
}

void GoalFlyer::AddMissionBlockEffect(const Icon& icon, const CBezierCurve& path) {
    mSprite->SetName(icon.sprite);
    mSprite->SetSize(icon.size);
    // Painting_1x2 gives 0 and shows the first child. A tile that matches no child hides them all.
    const int shape = static_cast<int>(icon.painting) - static_cast<int>(TileType::Painting_1x2);
    for (std::size_t i = 0; i < mPaintings->ChildCount(); ++i)
        mPaintings->ChildAt(i).SetActive(static_cast<int>(i) == shape);
    path.Place(Owner());
    Owner().Start(MoveStart(path));
}

Routine GoalFlyer::MoveStart(CBezierCurve path) {
    Object& flyer = Owner();
    flyer.SetLocalScale(kStartScale);
    co_await tween::Scale(flyer, kPoppedScale, kPopSeconds).With(Ease::OutBack);
    // Not awaited, so the flight runs beside the shrinking: it starts at 0.35 seconds and lands at
    // about 0.68, while the shrinking goes on from 0.25 to 1.25.
    path.Carry(flyer, kTravelSeconds).Delayed(kHoverSeconds);
    co_await tween::Scale(flyer, kLandedScale, kFlightSeconds - kPopSeconds);
    co_await tween::Scale(flyer, kPulseScale, kPulseSeconds / 2).PingPong(1);
    flyer.SetActive(false);
}

} // namespace orlivane
