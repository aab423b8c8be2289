#pragma once

#include "board/view/CBezierCurve.h"
#include "core/kinds/TileType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace orlivane {

class Sprite;

/// A pooled goal icon. It pops up, flies to its goal, shrinks, pulses once and hides. It is only a picture.
class GoalFlyer final : public Component {
public:
    /// From the launch to the pulse, and the pulse itself.
    static constexpr float kFlightSeconds = 1.25f;
    static constexpr float kPulseSeconds = 0.1f;

    /// A sprite, or a painting of that shape.
    struct Icon {
        std::string_view sprite{};
        Vec2 size{75};
        TileType painting = TileType::None;
    };

    /// The pool's next one, even if that is still flying.
    static GoalFlyer& Take();

    void AddMissionBlockEffect(const Icon& icon, const CBezierCurve& path);

private:
    void OnCreate() override;
    Routine MoveStart(CBezierCurve path);

    Sprite* mSprite = nullptr;
    /// Its children are in the order of the painting tiles.
    Object* mPaintings = nullptr;
};

} // namespace orlivane
