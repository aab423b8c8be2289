/*
 * Drives the engine's touch input, scrolling list and grid through simulated pointer events, and
 * checks what the colliders' handlers hear. Objects are built from YAML text, and their handlers
 * append words to one shared log. Strokes feed points to the world's input one step at a time,
 * then hand over the log and empty it. The list tests build on the same fixture, so a tap on a row
 * reports which index it shows.
 */
#include "support/WorldTest.h"

#include "engine/base/Screen.h"
#include "engine/input/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollGrid.h"
#include "engine/ui/Widget.h"

#include <fmt/core.h>

namespace orlivane {
namespace {

/// The screen point of a place under a UI root.
Vec2 At(float x, float y) {
    // The origin is the middle of the screen, so a collider of size 100 at the root reaches 50
    // units each way.
    return screen::kSize / 2.f + Vec2{x, y};
}

class Touches : public WorldTest {
protected:
    Collider& Listen(Object& object) {
        Collider& collider = object.Get<Collider>();
        collider.onClick = [this](Object& clicked) { log += "click" + clicked.Name() + " "; };
        collider.onPress = [this](Object&, bool pressed) { log += pressed ? "down " : "up "; };
        return collider;
    }

    Collider& MakeButton() {
        return Listen(Make("{scale: ui, children: [{Collider: {size: 100, squash: 0.5}}]}").ChildAt(0));
    }

    Collider& MakeDraggable() {
        Collider& collider = MakeButton();
        collider.onDragStart = [this](Object&) { log += "start "; };
        collider.onDrag = [this](Object&, Vec2 delta) { log += fmt::format("{},{} ", delta.x, delta.y); };
        collider.onDragEnd = [this](Object&) { log += "end "; };
        return collider;
    }

    /// Goes down on the first point and up on the last, one point a step, and gives what was heard.
    std::string Stroke(const std::vector<Vec2>& points) {
        // The first point is sent again as a move, which must count as no movement.
        input.PointerDown(points.front());
        for (const Vec2 point : points) {
            input.PointerMove(point);
            RunSteps(1);
        }
        input.PointerUp(points.back());
        RunSteps(1);
        return std::exchange(log, {});
    }

    Input& input = world.GetInput();
    std::string log;
};

TEST_F(Touches, TheTopmostLiveColliderIsHitUnlessItIsClipped) {
    // Panel depth outranks widget depth: Clipped wins at the centre despite its -9, but its
    // panel's clip ends before 40, where Deep takes over. Late beats Early as the later sibling.
    // Turned has its offset rotated too, so it covers heights 0 to 100 above its position and
    // misses -20.
    Make(R"(
scale: ui
children:
  - name: Window
    Panel: {depth: 1, clip: [20, 20]}
    children:
      - {name: Clipped, Panel: {depth: 2}, Widget: {size: 500, depth: -9}, Collider: }
  - {name: Deep, Widget: {size: 100, depth: 5}, Collider: }
  - {name: Early, Collider: {size: 300}}
  - {name: Late, Collider: {size: 200}}
  - {name: Turned, position: [200, 0], rotation: 90, Collider: {size: [100, 10], offset: [50, 0]}}
  - {name: Hidden, active: false, Collider: {size: 999}}
  - {name: Off, Collider: {size: 999, enabled: false}}
  - {name: Flat, scale: 0, Collider: {size: 999}}
)");
    const std::pair<Vec2, std::string> cases[]{
        {At(0, 0), "Clipped"},   {At(40, 0), "Deep"}, {At(90, 0), "Late"}, {At(140, 0), "Early"},
        {At(200, 90), "Turned"}, {At(200, -20), ""},  {At(240, 0), ""},
    };
    for (const auto& [point, name] : cases) {
        const Collider* hit = input.HitTest(point);
        EXPECT_EQ(hit ? hit->Owner().Name() : "", name);
    }
}

TEST_F(Touches, AButtonClicksWhenLiftedOnItAlsoDuringAPause) {
    // With time at a standstill, presses and the squash must still run.
    world.Time().SetScale(0);
    Object& button = MakeButton().Owner();
    EXPECT_EQ(Stroke({At(0, 0), At(20, 0)}), "down up click ");
    EXPECT_EQ(Stroke({At(0, 0), At(200, 0)}), "down up ");
    EXPECT_EQ(Stroke({At(200, 0), At(0, 0)}), "");

    RunFor(0.5f);
    // Squashed to half, the button reaches only 25 units, yet lifting at 48 must still click: the
    // squash may not shrink the area that is hit.
    input.PointerDown(At(48, 0));
    RunFor(0.5f);
    EXPECT_EQ(button.LocalScale(), Vec2(0.5f));
    input.PointerUp(At(48, 0));
    RunFor(0.5f);
    EXPECT_EQ(log, "down up click ");
    EXPECT_EQ(button.LocalScale(), Vec2(1));
}

TEST_F(Touches, ADragLosesNoMovementAndGivesNoClick) {
    MakeDraggable();
    // A move of 5 is still a tap. At 15 the drag starts and its first delta is the full 15,
    // including the 5 held back; after that even a move of 3 is passed on.
    EXPECT_EQ(Stroke({At(0, 0), At(5, 0), At(15, 0), At(15, -3)}), "down start 15,0 0,-3 end up ");
    EXPECT_EQ(Stroke({At(0, 0), At(5, 0)}), "down up click ");
}

TEST_F(Touches, ADragEndsEvenIfItsObjectIsHidden) {
    Collider& collider = MakeDraggable();
    collider.onDrag = [](Object& object, Vec2) { object.SetActive(false); };
    EXPECT_EQ(Stroke({At(0, 0), At(20, 0), At(40, 0)}), "down start end ");
    EXPECT_EQ(collider.Owner().LocalScale(), Vec2(1));
}

TEST_F(Touches, AHandlerMayRebindOrDestroyItsOwnObject) {
    Collider& collider = MakeDraggable();
    // The handler clears itself while it runs, then reads its captured word. The word is long
    // enough to live on the heap in common libraries, so a closure destroyed too early would show.
    collider.onClick = [this, &collider, word = std::string(40, 'x')](Object&) {
        collider.onClick = nullptr;
        log += word;
    };
    EXPECT_EQ(Stroke({At(0, 0)}), "down up " + std::string(40, 'x'));
    // Once the object is destroyed, neither an end nor an up may reach its handlers.
    collider.onDragStart = [](Object& object) { object.Destroy(); };
    EXPECT_EQ(Stroke({At(0, 0), At(20, 0), At(40, 0)}), "down ");
}

TEST_F(Touches, GoingToTheBackgroundCancelsATouch) {
    MakeButton();
    input.PointerDown(At(0, 0));
    RunSteps(1);
    // The press is let go here without a click, and the later lift finds no touch to end.
    world.SetInBackground(true);
    world.SetInBackground(false);
    input.PointerUp(At(0, 0));
    RunSteps(1);
    EXPECT_EQ(log, "down up ");
}

TEST_F(Touches, TheBackKeyIsDownForOneStep) {
    input.PressBackKey();
    RunSteps(1);
    EXPECT_TRUE(input.BackKeyDown());
    RunSteps(1);
    EXPECT_FALSE(input.BackKeyDown());
}

class List : public Touches {
protected:
    List() {
        resources.DefineTemplate("Row", "Collider: {size: [200, 100]}");
        // Rows are reused for other indices, so each fill must set the name anew.
        list.onFillRow = [this](Object& row, int index) {
            row.SetName(std::to_string(index));
            Listen(row);
        };
        list.SetRowCount(250);
    }

    ScrollGrid& list =
        Make("{scale: ui, Panel: {clip: 400}, ScrollGrid: {row: Row, rowHeight: 100, size: 400}}")
            .Get<ScrollGrid>();
};

TEST_F(List, AFewRowsServeTheWholeList) {
    // Scrolling stops at the ends: -380 leaves the offset at 0, and 1e6 leaves it at 250 * 100 -
    // 400 = 24600. At 1030, a point 1 unit below the view's top lies at 1031, in row 10, and one
    // 399 below it at 1429, in row 14.
    list.ScrollBy(-380);
    EXPECT_EQ(Stroke({At(0, 150)}), "down up click0 ");
    list.ScrollBy(1030);
    EXPECT_EQ(Stroke({At(0, 199)}), "down up click10 ");
    EXPECT_EQ(Stroke({At(0, -199)}), "down up click14 ");
    EXPECT_EQ(Stroke({At(0, -210)}), "");
    list.ScrollBy(1e6);
    EXPECT_EQ(Stroke({At(0, -150)}), "down up click249 ");
    EXPECT_FALSE(list.RowAt(10));
    EXPECT_LE(list.Owner().ChildCount(), 6u);

    list.Clear();
    EXPECT_EQ(Stroke({At(0, 150)}), "");
    list.SetRowCount(2);
    EXPECT_EQ(Stroke({At(0, 50)}), "down up click1 ");
    EXPECT_EQ(Stroke({At(0, -50)}), "");
}

TEST_F(List, AFlickFromAButtonGlidesAndATouchStopsItWithoutAClick) {
    EXPECT_EQ(Stroke({At(0, 0), At(0, 30), At(0, 60), At(0, 90)}), "down up ");
    RunSteps(10);
    const float glided = list.Offset();
    EXPECT_GT(glided, 200);
    // The touch that stops the glide is not passed to the row, which hears not even a press.
    EXPECT_EQ(Stroke({At(0, 0)}), "");
    RunFor(1);
    EXPECT_EQ(list.Offset(), glided);
}

TEST_F(List, ItStretchesPastAnEndAndSpringsBack) {
    // At 150 the touch is beside the rows, which reach only 100, but still on the list.
    input.PointerDown(At(150, 0));
    input.PointerMove(At(150, -150));
    RunSteps(1);
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
    input.PointerUp(At(150, -150));
    RunFor(1);
    EXPECT_EQ(list.Offset(), 0);

    input.Wheel(At(0, 0), -2);
    RunFor(2);
    EXPECT_NEAR(list.Offset(), 320, 10);
}

/// A row fades out whole as its top nears the top of the view, and comes back whole as it leaves it; a
/// reused row takes the fade of the row it shows now.
TEST_F(Touches, AListWithAFadeFadesEachRowWholeNearTheTop) {
    resources.DefineTemplate("Row", "children: [{name: Badge, Sprite: {size: 40}}]");
    auto& list = Make("{scale: ui, ScrollGrid: {row: Row, rowHeight: 100, size: 400, padding: 40, fade: 40}}")
                     .Get<ScrollGrid>();
    list.SetRowCount(20);
    struct Case {
        float offset;
        int row;
        float alpha;
    };
    // A row's top lies at 40 + 100 * row - offset below the view's top, and its alpha is that over
    // 40, kept within 0 and 1. Row 2 at offset 210 gives 30 / 40 = 0.75.
    const Case cases[] = {{0, 0, 1}, {10, 0, 0.75f},  {30, 0, 0.25f}, {40, 0, 0},    {40, 1, 1},
                          {0, 0, 1}, {210, 2, 0.75f}, {210, 3, 1},    {1040, 10, 0}, {1040, 11, 1}};
    for (const auto& [offset, row, alpha] : cases) {
        list.ScrollBy(offset - list.Offset());
        ASSERT_TRUE(list.RowAt(row)) << offset;
        EXPECT_FLOAT_EQ(list.RowAt(row)->Get<Widget>().Alpha(), alpha) << offset << " " << row;
    }
}

using Grids = WorldTest;

TEST_F(Grids, TheActiveChildrenAreCentredInARow) {
    Object& grid = Make(R"(
Grid: {cell: 100}
children: [{name: A}, {active: false}, {name: B}, {name: C}]
)");
    RunSteps(1);
    EXPECT_EQ(grid.Child("A").LocalPosition(), Vec2(-100, 0));
    EXPECT_EQ(grid.Child("C").LocalPosition(), Vec2(100, 0));
    grid.Child("A").Destroy();
    // Runs without a step after the destroy, so the destroyed child must already be left out: two
    // cells of 100 are centred at -50 and 50.
    grid.Get<Grid>().Reposition();
    EXPECT_EQ(grid.Child("B").LocalPosition(), Vec2(-50, 0));
}

} // namespace
} // namespace orlivane
