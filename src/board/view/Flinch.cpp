/*
 * Plays each effect as a list of scale poses, which Chain turns into delayed tweens on the object.
 * The calls return at once and the tweens run on by themselves. The object is left at the last
 * pose of its list, which is not 1 in all of them.
 */
#include "board/view/Flinch.h"

#include "engine/motion/Tween.h"

namespace orlivane {

namespace {

struct Pose {
    Vec2 scale;
    float seconds;
};

/// One after the other.
void Chain(Object& object, Ease ease, std::initializer_list<Pose> poses) {
    float start = 0;
    for (const Pose& pose : poses) {
        // Each tween waits for the sum of the earlier ones: poses of 0.1, 0.1 and 0.05 seconds
        // start at 0, 0.1 and 0.2.
        tween::Scale(object, pose.scale, pose.seconds).With(ease).Delayed(start);
        start += pose.seconds;
    }
}

} // namespace

void FlinchMissionObj(Object& object) {
    constexpr float kHalf = kMissionFlinchSeconds / 2;
    Chain(object, Ease::OutQuad, {{Vec2{1.1f}, kHalf}, {Vec2{1}, kHalf}});
}

void FlinchBlockBombpang(Object& object) {
    Chain(object, Ease::OutQuad, {{Vec2{2}, 0.1f}, {Vec2{1}, 0.1f}, {Vec2{2}, 0.05f}});
}

void FlinchBlockScaleDouble(Object& object) {
    Chain(object, Ease::OutQuad, {{Vec2{1.5f}, 0.1f}, {Vec2{1}, 0.1f}, {Vec2{1.5f}, 0.1f}, {Vec2{1}, 0.05f}});
}

void FlinchBlockScaleSBlock(Object& object) {
    constexpr float kBeat = 0.05f;
    constexpr Pose kRest{Vec2{1}, kBeat};
    Chain(object, Ease::Linear,
          {{{1.2f, 0.7f}, kBeat}, kRest, {{0.8f, 1.1f}, kBeat}, kRest, {{1.1f, 0.8f}, kBeat}, kRest});
}

void FlinchBlockScaleBombBombPang(Object& object) {
    // Six beats of 0.1 seconds each; the last pose is kIn, so the object stays at 2.8.
    constexpr float kBeat = kDoubleBombFlinchSeconds / 6;
    constexpr Pose kOut{Vec2{3.2f}, kBeat};
    constexpr Pose kIn{Vec2{2.8f}, kBeat};
    Chain(object, Ease::Linear, {kOut, kIn, kOut, kIn, kOut, kIn});
}

} // namespace orlivane
