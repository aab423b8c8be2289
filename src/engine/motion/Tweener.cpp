/*
 * Plays an object between two poses by keeping a play time and turning it into progress along
 * tracks. Step moves mTime in the current direction, and Pose maps it through the shared settings
 * and hands it to the puppet. Load must come first, since both read mSettings. Stepping is
 * switched off at the end of a play and on again by a new play or a reset.
 */
#include "engine/motion/Tweener.h"

#include "engine/base/Notify.h"
#include "engine/motion/Clip.h"
#include "engine/scene/World.h"

#include <cmath>

namespace orlivane {

struct Tweener::Settings {
    enum class Style { Once, Loop, PingPong };

    explicit Settings(const Data& data)
        : seconds(data.Get("seconds", 1.f)),
          delay(data.Get("delay", 0.f)),
          realTime(data.Get("realTime", false)) {
        if (seconds <= 0)
            data["seconds"].Fail("a tweener needs some time");
        if (const Data* name = data.Find("style"))
            style = name->OneOf<Style>(
                {{"once", Style::Once}, {"loop", Style::Loop}, {"pingPong", Style::PingPong}});
        Span(data, "position", tracks.position);
        Span(data, "scale", tracks.scale);
        Span(data, "rotation", tracks.rotation);
        Span(data, "alpha", tracks.alpha);
    }

    // Goes by the keys of `from`: a property named in `to` alone leaves its track empty. The ease
    // sits on the second key, as it leads up to it.
    template <class T>
    static void Span(const Data& data, std::string_view key, Track<T>& track) {
        if (const Data* from = data["from"].Find(key)) {
            track.Add({0, Ease::Linear}, from->As<T>());
            track.Add({1, data.Get("ease", Ease::Linear)}, data["to"][key].As<T>());
        }
    }

    // With delay 0.5 and 2 seconds, time 3.5 is 1.5 plays. Loop and pingPong both make that 0.5,
    // while once passes on 1.5, where the tracks hold their last value. During the delay it is 0.
    float Progress(double time) const {
        const double plays = std::max(time - delay, 0.) / seconds;
        switch (style) {
        case Style::Loop: return static_cast<float>(std::fmod(plays, 1));
        case Style::PingPong: return static_cast<float>(1 - std::abs(1 - std::fmod(plays, 2)));
        default: return static_cast<float>(plays);
        }
    }

    Tracks tracks; // over progress, from 0 to 1
    Style style = Style::Once;
    float seconds;
    float delay;
    bool realTime;
};

void Tweener::Load(const Data& settings) {
    mSettings = &settings.Shared<Settings>();
}

void Tweener::ResetToBeginning() {
    mTime = 0;
    mDirection = 1;
    SetStepping(true);
    Pose();
}

void Tweener::PlayFromBeginning() {
    ResetToBeginning();
    PlayForward();
}

void Tweener::OnEnable() {
    Pose();
}

void Tweener::Step() {
    const float delta = mSettings->realTime ? kStepSeconds : GetWorld().Time().Delta();
    if (delta == 0)
        return;
    mTime += delta * static_cast<float>(mDirection);

    // The delay comes before a forward play only.
    const double start = mSettings->delay;
    const double end = start + mSettings->seconds;
    // Backwards, each style finishes on reaching the end of the delay; forwards, only `once` does.
    const bool finished = mDirection < 0
                              ? Clock::Reached(start, mTime)
                              : mSettings->style == Settings::Style::Once && Clock::Reached(mTime, end);
    // Back at 0, the next forward play waits out the delay again. Held at `end`, a reverse play
    // moves at once.
    if (finished)
        mTime = mDirection < 0 ? 0 : end;
    Pose();
    if (finished) {
        // Stops before notifying, so that a play started by the callback isn't switched off again.
        SetStepping(false);
        Notify(onFinished);
    }
}

void Tweener::Play(int direction) {
    mDirection = direction;
    SetStepping(true);
    SetEnabled(true);
}

void Tweener::Pose() {
    if (!mPuppet)
        mPuppet.emplace(Owner(), mSettings->tracks);
    mPuppet->Pose(mSettings->Progress(mTime));
}

} // namespace orlivane
