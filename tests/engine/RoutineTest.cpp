/*
 * Times routines and tweens by the number of the step in which they act. Mark appends the current
 * step count to `marks`, and the tests compare that list after running the world for a given time.
 * The expected numbers rest on 60 steps to a second, so a wait of 0.1 s ends six steps later.
 */
#include "support/WorldTest.h"

namespace orlivane {
namespace {

using testing::ElementsAre;

class Timing : public WorldTest {
protected:
    void Mark() { marks.push_back(static_cast<int>(world.Time().Steps())); }

    Routine MarkAfter(Wait wait) {
        co_await wait;
        Mark();
    }

    // Started at step 0, it marks 0 at once. 0.3 s take 18 steps; a condition that already holds
    // costs none, so 18 comes twice; a wait of zero seconds still costs one step, giving 19; the
    // 0.1 s tween adds six, giving 25.
    Routine Sequence() {
        Mark();
        co_await MarkAfter(Seconds(0.3f));
        co_await MarkAfter(Until([] { return true; }));
        co_await MarkAfter(Seconds(0));
        co_await tween::MoveLocalX(object, 10, 0.1f);
        Mark();
    }

    /// Holds `token` for as long as its frame lasts.
    Routine Forever([[maybe_unused]] std::shared_ptr<int> token) {
        // The loop has no exit, so the routine ends only when its frame is destroyed, which also
        // releases `token`.
        for (;;)
            co_await MarkAfter(NextFrame());
    }

    Object& object = world.Create("Object");
    std::vector<int> marks;
};

TEST_F(Timing, ARoutineStartsAtOnceAndRunsNestedOnesInPlace) {
    const Handle<RunningRoutine> run = object.Start(Sequence());
    EXPECT_THAT(marks, ElementsAre(0));
    RunFor(1);
    EXPECT_THAT(marks, ElementsAre(0, 18, 18, 19, 25));
    // The handle turns empty once the routine has run to its end.
    EXPECT_FALSE(run);
}

TEST_F(Timing, RoutinesAndTweensEndWithTheirOwner) {
    struct Case {
        const char* name;
        void (*end)(Object& parent, Object& owner);
        // Stopping routines or hiding the object ends routines and delayed calls, while a tween
        // ends only with its object.
        bool tweenSurvives;
    };
    const Case cases[]{
        {"destroyed", [](Object&, Object& owner) { owner.Destroy(); }, false},
        {"parent destroyed", [](Object& parent, Object&) { parent.Destroy(); }, false},
        {"stopped", [](Object&, Object& owner) { owner.StopRoutines(); }, true},
        {"hidden for a moment",
         [](Object& parent, Object&) {
             parent.SetActive(false);
             parent.SetActive(true);
         },
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Object& parent = world.Create("Parent");
        Object& owner = world.Create("Owner", &parent);
        const auto token = std::make_shared<int>();
        bool completed = false;
        marks.clear();
        owner.Start(Forever(token));
        owner.CallAfter(0.1f, [this] { Mark(); });
        tween::Scale(owner, 2, 0.1f).Then([&] { completed = true; });
        // Two steps give two marks from Forever. The delayed call and the tween need six steps, so
        // both are still pending when `end` runs.
        RunSteps(2);

        test.end(parent, owner);
        RunFor(1);
        // A delayed call that survived would make three marks, and a surviving routine many more.
        EXPECT_EQ(marks.size(), 2u);
        // The test's own reference is the last one, so the routine's frame is really gone and not
        // merely left suspended.
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_EQ(completed, test.tweenSurvives);
    }
}

TEST_F(Timing, ARoutineOnAHiddenObjectNeverRuns) {
    object.SetActive(false);
    // Not even the part before the first wait runs, and the handle comes back empty. The delayed
    // call below is dropped as well, not put off until the object is shown.
    EXPECT_FALSE(object.Start(Sequence()));
    object.CallAfter(0.1f, [this] { Mark(); });
    RunSteps(1);
    object.SetActive(true);
    RunFor(1);
    EXPECT_THAT(marks, testing::IsEmpty());
}

TEST_F(Timing, TimeScaleZeroHoldsGameTimeOnly) {
    world.Time().SetScale(0);
    object.Start(MarkAfter(NextFrame()));
    object.Start(MarkAfter(RealSeconds(0.1f)));
    tween::After(object, 0.2f, [this] { Mark(); }).InRealTime();
    object.Start(MarkAfter(Seconds(0.1f)));
    tween::MoveLocalX(object, 10, 0.2f).Then([this] { Mark(); });
    RunSteps(100);
    // At scale zero the next frame still comes (1), and so do 0.1 s and 0.2 s of real time (6 and
    // 12). The wait and the tween in game time stand still.
    EXPECT_THAT(marks, ElementsAre(1, 6, 12));
    EXPECT_EQ(object.LocalPosition().x, 0);

    world.Time().SetScale(2);
    RunSteps(100);
    // At double speed 0.1 s pass in three steps and 0.2 s in six, counted from step 100.
    EXPECT_THAT(marks, ElementsAre(1, 6, 12, 103, 106));
}

TEST_F(Timing, ATweenTakesItsStartAfterItsDelayAndLeavesTheOtherAxisFree) {
    tween::MoveLocalX(object, 100, 1).Delayed(0.5f);
    tween::MoveLocalY(object, 8, 0.5f).PingPong(1);
    RunFor(0.25f);
    // Set during the delay of the x tween, which must therefore start from 50. Halfway through it
    // x is 50 + (100 - 50) / 2 = 75; a start taken at creation would give 50. The y tween is
    // already running and overrides the 0.
    object.SetLocalPosition({50, 0});
    RunFor(0.25f);
    EXPECT_NEAR(object.LocalPosition().y, 8, 1e-3);
    RunFor(0.5f);
    EXPECT_NEAR(object.LocalPosition().x, 75, 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec2(100, 0));
    EXPECT_FALSE(tween::IsRunning(object));
}

TEST_F(Timing, EachEasingBendsAValueTweenByItsCurve) {
    // Each number is the curve's value at a quarter of the time. For inQuad that is 0.25 * 0.25 =
    // 0.0625, so the tween from 10 to 20 stands at 10.625; inBack first dips below 10.
    const std::pair<std::string, float> cases[]{
        {"linear", 0.25f},       {"inQuad", 0.0625f},     {"outQuad", 0.4375f},  {"inOutQuad", 0.125f},
        {"outCubic", 0.57812f},  {"inOutCubic", 0.0625f}, {"outQuint", 0.7627f}, {"outExpo", 0.82322f},
        {"outSine", 0.38268f},   {"inOutSine", 0.14645f}, {"inBack", -0.06414f}, {"outBack", 0.81741f},
        {"outBounce", 0.47266f},
    };
    for (const auto& [name, quarterWay] : cases) {
        SCOPED_TRACE(name);
        const std::optional<Ease> ease = EaseNamed(name);
        ASSERT_TRUE(ease);
        float value = 0;
        tween::Value(object, 10, 20, 1, [&](float now) { value = now; }).With(*ease);
        RunFor(0.25f);
        EXPECT_NEAR(value, 10 + 10 * quarterWay, 1e-3);
        RunFor(0.75f);
        EXPECT_EQ(value, 20);
    }
}

TEST_F(Timing, FinishingCompletesOnceAndCancellingNever) {
    tween::Rotate(object, 90, 1).Then([this] {
        Mark();
        tween::Rotate(object, 0, 1).Then([this] { Mark(); });
    });
    // Finish completes the first rotation and runs its callback, which starts a second one that
    // Finish leaves running. Cancel drops that one without its callback, so there is one mark and
    // the angle stays at 90.
    tween::Finish(object);
    EXPECT_TRUE(tween::IsRunning(object));
    tween::Cancel(object);
    RunFor(2);
    EXPECT_THAT(marks, ElementsAre(0));
    EXPECT_EQ(object.LocalRotation(), 90);
}

} // namespace
} // namespace orlivane
