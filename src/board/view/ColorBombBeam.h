#pragma once

#include "core/kinds/BlockType.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace orlivane {

class Line;
class Panel;
class Widget;

/// The lightning from a colour bomb to one block. Code gives it to an object of the template
/// "Effect/ColorBombBeam/Prefab/ColorBombBeam" (Object::GetOrAdd), and shows and hides that object.
class ColorBombBeam final : public Component {
public:
    /// Shoots the far end from one world position to the other.
    void SettingLineRenderer(Vec2 startPos, Vec2 endPos);
    /// Anything but a colour leaves it as it is.
    void SettingColor(BlockType blockType);

private:
    void OnCreate() override;
    void Step() override;
    void Reach(Vec2 point);

    Panel* mPanel = nullptr;
    Line* mLineRenderer = nullptr;
    Object* mStart = nullptr;
    Object* mEnd = nullptr;
    /// The line, and the rings and sparks at its far end.
    std::array<Widget*, 3> mTinted{};
    Vec2 mTarget{0};
    /// How far the far end has come, from 0 to 1.
    float mProgress = 1;
};

} // namespace orlivane
