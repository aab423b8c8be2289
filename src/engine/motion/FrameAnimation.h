#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <span>
#include <string_view>

namespace orlivane {

struct SpriteFrame;

/// Shows the frames `<name>_0`, `<name>_1` and so on in its object's Sprite, on game time. It starts again
/// whenever it becomes live. While it is disabled or has no frames, the Sprite shows its own.
///
/// The frame is worked out from the clock when asked for, so it also runs on a hidden object, and it steps
/// only towards the end of a single play.
class FrameAnimation final : public Component {
public:
    /// A play that doesn't loop has shown its last frame, which it holds. It may replace itself.
    std::function<void()> onComplete;

    /// Starts at the first frame, and leaves the rate, the loop and onComplete alone.
    void SetFrames(std::string_view name);
    int FrameCount() const { return static_cast<int>(mFrames.size()); }

    int Frame() const;
    /// Plays on from there.
    void SetFrame(int frame);
    /// Frames a second.
    void SetRate(float rate);
    void SetLoop(bool loop);

protected:
    void Load(const Data& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void Step() override;

private:
    friend class Sprite;

    /// Null without frames.
    const SpriteFrame* Shown() const;
    double Played() const;
    bool HasRunOut() const;
    void Mark(double frame);

    std::span<const SpriteFrame* const> mFrames;
    // It stood at mMarkFrame at the game time mMarkTime.
    double mMarkTime = 0;
    double mMarkFrame = 0;
    float mRate = 20;
    bool mLoop = true;
    bool mCompleted = false;
};

} // namespace orlivane
