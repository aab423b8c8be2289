/*
 * Redraws the chest from GameCore's star count and goal; it doesn't watch them, so Refresh has to
 * be called after a change.
 */
#include "screens/widgets/StarBoxButton.h"

#include "core/GameCore.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

void StarBoxButton::Refresh() const {
    const GameCore& core = GameCore::Instance();
    const int stars = core.StarBoxCount();
    const int goal = core.GetStarBoxGoalCount();
    Owner().Get<Label>("Label").SetText(std::to_string(stars) + "/" + std::to_string(goal));
    // The fill stops at 1 while the label doesn't: 25 stars of 20 read "25/20".
    Owner().Get<Sprite>("Fill").SetFillAmount(
        std::min(static_cast<float>(stars) / static_cast<float>(goal), 1.f));

    const bool isReady = core.IsStarBoxCountPossible();
    Owner().Child("Radiance").SetActive(isReady);
    Owner().Get<Tweener>("Chest").SetEnabled(isReady);
    // Switching the tweener off in mid-pulse can leave the chest enlarged, so its size is
    // restored.
    if (!isReady)
        Owner().Child("Chest").SetLocalScale(1);
}

} // namespace orlivane
