/*
 * Works out the shown frame from the game clock instead of counting steps. Mark notes a frame and
 * the time at which it stood; Played adds the time since then at the current rate, and Frame wraps
 * or clamps the sum to an index. Step only waits for the end of a single play, to call onComplete.
 */
#include "engine/motion/FrameAnimation.h"

#include "engine/base/FatalError.h"
#include "engine/base/Notify.h"
#include "engine/data/Resources.h"
#include "engine/render/Atlases.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace orlivane {

namespace {

/// In frames; forgives the rounding of the clock, so that a frame that is due on a step shows on it.
constexpr double kSlack = 1e-3;

} // namespace

void FrameAnimation::Load(const Data& settings) {
    settings.Read("rate", mRate);
    settings.Read("loop", mLoop);
    if (const Data* name = settings.Find("frames")) {
        mFrames = GetWorld().Assets().Sprites().Sequence(name->As<std::string>());
        if (mFrames.empty())
            name->Fail(fmt::format("there is no sprite \"{}_0\"", name->As<std::string>()));
    }
}

void FrameAnimation::OnCreate() {
    Owner().Get<Sprite>().mAnimation = this;
    Owner().RefreshDrawing();
    SetFrame(0);
}

void FrameAnimation::OnEnable() {
    SetFrame(0);
}

void FrameAnimation::SetFrames(std::string_view name) {
    mFrames = GetWorld().Assets().Sprites().Sequence(name);
    if (mFrames.empty())
        throw FatalError("there is no sprite \"{}_0\"", name);
    SetFrame(0);
}

int FrameAnimation::Frame() const {
    if (mFrames.empty())
        return 0;
    const auto played = static_cast<std::size_t>(Played() + kSlack);
    // With 4 frames, 5.2 played gives frame 1 when looping and frame 3 when not.
    return static_cast<int>(mLoop ? played % mFrames.size() : std::min(played, mFrames.size() - 1));
}

void FrameAnimation::SetFrame(int frame) {
    mCompleted = false;
    Mark(frame);
}

void FrameAnimation::SetRate(float rate) {
    // Banks what was played at the old rate; otherwise the new rate would apply to the time
    // already past and the frame would jump.
    Mark(Played());
    mRate = rate;
}

void FrameAnimation::SetLoop(bool loop) {
    if (loop == mLoop)
        return;
    // Taken before mLoop changes, since Frame depends on it: a loop of 4 frames that has played 9
    // goes on from frame 1.
    const int frame = Frame();
    mLoop = loop;
    SetFrame(frame);
}

void FrameAnimation::Step() {
    if (mLoop || mCompleted)
        return SetStepping(false);
    // Set before the callback, so that a SetFrame or SetFrames within onComplete can clear it and
    // play again.
    mCompleted = HasRunOut();
    if (mCompleted)
        Notify(onComplete);
}

const SpriteFrame* FrameAnimation::Shown() const {
    return mFrames.empty() ? nullptr : mFrames[Frame()];
}

double FrameAnimation::Played() const {
    return mMarkFrame + (GetWorld().Time().Now() - mMarkTime) * mRate;
}

bool FrameAnimation::HasRunOut() const {
    // The last frame gets its full time: 4 frames at 20 a second run out at 0.2 s, though the last
    // appears at 0.15 s.
    return !mLoop && Played() + kSlack >= FrameCount();
}

void FrameAnimation::Mark(double frame) {
    mMarkFrame = frame;
    mMarkTime = GetWorld().Time().Now();
    SetStepping(!mLoop);
}

} // namespace orlivane
