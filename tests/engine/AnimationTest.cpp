/*
 * Checks tweeners, animators, frame animations and skeletons by building small objects from text,
 * running the world for a known time and comparing the result with values worked out by hand. Time
 * moves in steps of a sixtieth of a second, so some tests count steps to hit the exact one where
 * something completes. Callbacks write to a log or a counter, which shows both their order and
 * that none comes twice.
 */
#include "support/WorldTest.h"

#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tweener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace orlivane {
namespace {

constexpr float kClose = 1e-3f;

using Animation = WorldTest;

TEST_F(Animation, ATweenerFinishesOnceEachWayAndStaysEnabled) {
    Object& banner =
        Make("Tweener: {from: {position: [-100, 0]}, to: {position: 0}, seconds: 0.5, enabled: false}");
    Tweener& tweener = banner.Get<Tweener>();
    std::string log;
    // The handler replaces itself and then still uses its capture, so the tweener must keep the
    // running handler alive until it returns. A second finish on the way in would log "out " too
    // early.
    tweener.onFinished = [&] {
        tweener.onFinished = [&] { log += "out "; };
        log += "in ";
    };
    RunFor(1);

    tweener.PlayFromBeginning();
    EXPECT_EQ(banner.LocalPosition().x, -100);
    RunFor(0.5f);
    EXPECT_EQ(log, "in ");
    RunFor(1);
    EXPECT_TRUE(tweener.IsEnabled());

    tweener.PlayReverse();
    // Half of the 0.5 s back from 0 to -100 gives -50.
    RunFor(0.25f);
    EXPECT_NEAR(banner.LocalPosition().x, -50, kClose);
    RunFor(1);
    EXPECT_EQ(banner.LocalPosition().x, -100);
    EXPECT_EQ(log, "in out ");
}

TEST_F(Animation, ATweenerRepeatsInItsStyleAndOnItsClock) {
    // Only tweeners on real time can move now; the last case, on game time, stays at 0.
    world.Time().SetScale(0);
    // Rotation after 1.25 s of a one-second tween. Once, it rests at 100; looping, it is 0.25 into
    // the second round; in ping-pong it is on its way back at 75. With the delay it has run for
    // 0.5 s, and inQuad makes that 0.5 * 0.5 = 0.25.
    const std::pair<std::string, float> cases[]{
        {"realTime: true", 100},
        {"realTime: true, style: loop", 25},
        {"realTime: true, style: pingPong", 75},
        {"realTime: true, delay: 0.75, ease: inQuad", 25},
        {"style: loop", 0},
    };
    for (const auto& [options, rotation] : cases) {
        Object& object = Make("Tweener: {from: {rotation: 0}, to: {rotation: 100}, " + options + "}");
        RunFor(1.25f);
        EXPECT_NEAR(object.LocalRotation(), rotation, kClose) << options;
    }
}

TEST_F(Animation, AnAnimatorPlaysItsDefaultWhenShownAndSwitchesClips) {
    Object& popup = Make(R"(
Panel:
children: [{name: Bar, Sprite: {name: White}}]
Animator:
  play: Open
  switches: {lit: {true: Glow, false: Open}}
  clips:
    Open: {tracks: {.: {alpha: {0: 0, 1 inQuad: 1}}}}
    Glow: {loop: true, length: 2, tracks: {Bar: {fill: {0: 0, 1: 1}, color: ff0000}}}
)");
    Animator& animator = popup.Get<Animator>();
    const Sprite& bar = popup.Get<Sprite>("Bar");
    EXPECT_EQ(popup.Get<Panel>().Alpha(), 0);
    // Halfway through Open, inQuad gives 0.5 * 0.5 = 0.25.
    RunFor(0.5f);
    EXPECT_NEAR(popup.Get<Panel>().Alpha(), 0.25f, kClose);
    RunFor(1);
    EXPECT_EQ(popup.Get<Panel>().Alpha(), 1);

    animator.SetBool("lit", true);
    RunFor(2.5f);
    // Setting the value it already has must not restart the clip. Glow is 2 s long, so after 2.5 s
    // it is 0.5 s into its second round and the fill is 0.5.
    animator.SetBool("lit", true);
    EXPECT_NEAR(bar.FillAmount(), 0.5f, kClose);
    EXPECT_EQ(bar.GetColor(), (Color{1, 0, 0}));

    // Glow is still running and has tracks on Bar, so the animator must cope with a target that
    // has gone.
    popup.Child("Bar").Destroy();
    RunSteps(2);
    // Hiding and showing goes back to the default clip at its first moment, whatever was playing.
    popup.SetActive(false);
    popup.SetActive(true);
    EXPECT_EQ(animator.CurrentClip(), "Open");
    EXPECT_EQ(popup.Get<Panel>().Alpha(), 0);
}

TEST_F(Animation, ASlipInAClipIsReported) {
    const std::pair<std::string, std::string> cases[]{
        {"{.: {scale: {1: 0, 0.5: 1}}}", "the times of a track must rise"},
        {"{.: {scale: {1 outback: 0}}}", "\"1 outback\" is not a time"},
        {"{.: {scael: 1}}", "unknown key \"scael\""},
        {"{Nobody: {scale: 1}}", "no child \"Nobody\""},
    };
    for (const auto& fault : cases)
        EXPECT_THAT(
            FailureOf([&] { Make("Animator: {play: A, clips: {A: {tracks: " + fault.first + "}}}"); }),
            testing::HasSubstr(fault.second));
}

TEST_F(Animation, FramesCompleteOnceAndCanFallInStepWithAHiddenLoop) {
    // At rate 10 a frame lasts six steps, and at rate 20 three. The hidden animation must keep
    // counting although it is not shown.
    const auto& hidden = Make("{active: false, Sprite: , FrameAnimation: {frames: TorchFlame, rate: 10}}")
                             .Get<FrameAnimation>();
    Object& object = Make("{Sprite: , FrameAnimation: {rate: 20, loop: false}}");
    FrameAnimation& animation = object.Get<FrameAnimation>();
    const int count = hidden.FrameCount();
    int completions = 0;
    animation.SetFrames("TorchFlame");
    animation.onComplete = [&] { ++completions; };

    RunSteps(3);
    EXPECT_EQ(object.Get<Sprite>().Name(), "TorchFlame_1");
    // Together with the three steps above this makes 3 * count - 1, one short of the end.
    RunSteps(3 * count - 4);
    EXPECT_EQ(completions, 0);
    RunSteps(1);
    EXPECT_EQ(completions, 1);
    // That is 6 * count + 6 steps in all. The hidden loop has done one full round and one frame
    // more, while the other rests on its last frame.
    RunSteps(3 * count + 6);
    EXPECT_EQ(animation.Frame(), count - 1);
    EXPECT_EQ(hidden.Frame(), 1);

    // Both are now at frame 1 and at the same rate. One round and six steps later the frame is 2,
    // and the round of a loop does not count as a completion.
    animation.SetFrame(hidden.Frame());
    animation.SetLoop(true);
    animation.SetRate(10);
    RunSteps(6 * count + 6);
    EXPECT_EQ(animation.Frame(), 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, ASkeletonBlendsReportsEachRoundAndCarriesItsFollowers) {
    // Hand is listed before the figure it follows, and must still end each step at the bone's new
    // place.
    Object& root = Make(R"(
children:
  - {name: Hand, BoneFollower: {skeleton: ../Figure, bone: hand}}
  - name: Figure
    position: [1000, 0]
    Skeleton:
      play: idle
      blend: 0.2
      bones: {arm: {rotation: 90}, hand: {parent: arm, position: [100, 0]}}
      parts: {Eyes: {bone: arm, sprite: White}}
      clips:
        idle: {loop: true, tracks: {Eyes: {sprite: {0: White, 0.9: Gold}}}, length: 1}
        wave: {tracks: {arm: {rotation: 90}}, length: 0.5}
)");
    Skeleton& figure = root.Get<Skeleton>("Figure");
    const auto handIsAt = [&](Vec2 place) {
        return glm::distance(root.Child("Hand").WorldPosition(), place) < 0.1f;
    };
    std::string log;
    figure.onComplete = [&](std::string_view clip) { log += std::string(clip) + " "; };

    RunFor(2);
    // The arm points straight up at 90 degrees, with the hand 100 along it from x = 1000.
    EXPECT_TRUE(handIsAt({1000, 100}));
    figure.SetAnimation("wave", false);
    RunFor(0.1f);
    // Halfway through the blend of 0.2 s the arm is at 135 degrees, between idle's 90 and wave's
    // 90 + 90. The hand is then 70.71 to the left and 70.71 up.
    EXPECT_TRUE(handIsAt({1000 - 70.71f, 70.71f}));
    RunFor(2);
    EXPECT_TRUE(handIsAt({900, 0}));
    // Idle reports each of its two full rounds; the one that wave cut short is not reported.
    EXPECT_EQ(log, "idle idle wave ");

    const Rig& rig = figure.GetRig();
    // At 0.95 s idle has passed its key at 0.9. Wave has no sprite track, so the part keeps its
    // own sprite.
    EXPECT_EQ(rig.SpriteOf(2, &rig.Clips()["idle"], 0.95f), "Gold");
    EXPECT_EQ(rig.SpriteOf(2, &rig.Clips()["wave"], 0.95f), "White");
}

} // namespace
} // namespace orlivane
