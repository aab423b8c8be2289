/*
 * Poses a cave door through its height and fill amount, at once or by tweening both.
 */
#include "board/view/CaveDoor.h"

#include "core/Constant.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace orlivane {

namespace {

constexpr float kOpenDoorY = Constant::CELL_HEIGHT;
constexpr float kDoorFallSeconds = 0.9f;
constexpr float kDoorRiseSeconds = 0.3f;
constexpr float kDoorHideSeconds = 0.25f;

} // namespace

void PlaceDoor(Sprite& door, bool open) {
    door.Owner().SetLocalPosition({0, open ? kOpenDoorY : 0});
    door.SetFillAmount(open ? 0 : 1);
}

void SwingDoor(Sprite& door, bool open) {
    Object& object = door.Owner();
    const auto fill = [&door](float amount) { door.SetFillAmount(amount); };
    // Tweens left from an earlier swing would otherwise pull against the new ones.
    tween::Cancel(object);
    // Begins from the opposite pose, whatever the door showed before.
    PlaceDoor(door, !open);
    if (open) {
        tween::MoveLocalY(object, kOpenDoorY, kDoorRiseSeconds);
        // The fill is gone after 0.25 seconds, just before the rise ends at 0.3.
        tween::Value(object, 1, 0, kDoorHideSeconds, fill);
    } else {
        tween::MoveLocalY(object, 0, kDoorFallSeconds).With(Ease::OutBounce);
        tween::Value(object, 0, 1, kDoorFallSeconds, fill).With(Ease::OutBounce);
    }
}

} // namespace orlivane
