#include "board/view/CellView.h"

#include "core/Constant.h"
#include "core/kinds/Conveyor.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <cmath>

namespace orlivane {
namespace {

using Heading = glm::ivec2; // on the screen, with y up

/// Where the rail sprite, as it is laid, sends a load that moves along `heading` in the sprite's own frame.
Heading Laid(RailFacing facing, Heading heading) {
    const float x = facing.mirrored ? -heading.x : heading.x;
    const float turn = glm::radians(facing.turn);
    return {static_cast<int>(std::lround(x * std::cos(turn) - heading.y * std::sin(turn))),
            static_cast<int>(std::lround(x * std::sin(turn) + heading.y * std::cos(turn)))};
}

/// The way the rules carry a load out of a conveyor in the middle of the grid.
Heading ExitOf(TileType conveyor) {
    constexpr int kMiddle = Constant::CELL_X * (Constant::CELL_Y / 2) + Constant::CELL_X / 2;
    const int step = ConveyorExit(conveyor, kMiddle) - kMiddle;
    return {step == 1 ? 1 : step == -1 ? -1
                                       : 0,
            step == -Constant::CELL_X ? 1 : step == Constant::CELL_X ? -1
                                                                     : 0};
}

TEST(CellView, EachRailsArrowPointsTheWayItsLoadGoes) {
    constexpr Heading kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
    // Each conveyor is named for the heading of the load that comes in, then of the load that goes out.
    struct Case {
        TileType conveyor;
        Heading in, out;
    };
    using enum TileType;
    const Case cases[] = {
        {Conveyor_Up, kUp, kUp},
        {Conveyor_Down, kDown, kDown},
        {Conveyor_Left, kLeft, kLeft},
        {Conveyor_Right, kRight, kRight},
        {Conveyor_RightUp, kRight, kUp},
        {Conveyor_RightDown, kRight, kDown},
        {Conveyor_LeftUp, kLeft, kUp},
        {Conveyor_LeftDown, kLeft, kDown},
        {Conveyor_UpRight, kUp, kRight},
        {Conveyor_UpLeft, kUp, kLeft},
        {Conveyor_DownRight, kDown, kRight},
        {Conveyor_DownLeft, kDown, kLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.conveyor));
        ASSERT_EQ(c.out, ExitOf(c.conveyor));
        const RailFacing facing = RailFacingOf(c.conveyor);
        // Unturned, both rails take the load in going up; the straight one lets it out going up, the corner
        // going right.
        const bool straight = c.in == c.out;
        EXPECT_FALSE(straight && facing.mirrored);
        EXPECT_EQ(Laid(facing, kUp), c.in);
        EXPECT_EQ(Laid(facing, straight ? kUp : kRight), c.out);
    }
}

} // namespace
} // namespace orlivane
