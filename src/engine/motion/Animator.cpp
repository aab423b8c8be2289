/*
 * Plays one clip at a time by keeping its own count of seconds and applying the keys for that
 * moment. Start binds one Puppet to each Tracks of the clip, Step moves the time on, and Pose
 * hands it to the puppets. Stepping ends when a clip that doesn't loop is over, and Start turns it
 * on again.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/Clip.h"
#include "engine/scene/World.h"

namespace orlivane {

// The settings and clips are kept by pointer and must outlive the animator; SetBool looks up
// `switches` again on each call.
void Animator::Load(const Data& settings) {
    mSettings = &settings;
    mClips = &settings["clips"].Shared<ClipSet>();
    if (const Data* name = settings.Find("play"))
        mDefault = &(*mClips)[name->As<std::string>()];
    settings.Read("speed", mSpeed);
    settings.Read("realTime", mRealTime);

    // A misspelt clip is to fail now, not when its switch is first thrown.
    if (const Data* switches = settings.Find("switches"))
        for (const Data& choices : switches->Items())
            for (const char* value : {"true", "false"})
                (*mClips)[choices[value].As<std::string>()];
}

void Animator::Play(std::string_view clip) {
    Start((*mClips)[clip]);
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto clip = (*mSettings)["switches"][name][value ? "true" : "false"].As<std::string>();
    // Setting the same value again must not restart the clip.
    if (clip != CurrentClip())
        Play(clip);
}

std::string_view Animator::CurrentClip() const {
    return mClip ? mClip->name : std::string_view();
}

void Animator::OnEnable() {
    if (mDefault)
        Start(*mDefault);
}

void Animator::Step() {
    if (!mClip)
        return SetStepping(false);
    mTime += mSpeed * (mRealTime ? kStepSeconds : GetWorld().Time().Delta());
    if (!mClip->loop && Clock::Reached(mTime, mClip->length)) {
        // Held exactly at the end. The Pose below still runs, so the last keys are shown though
        // stepping is off.
        mTime = mClip->length;
        SetStepping(false);
    }
    Pose();
}

void Animator::Start(const Clip& clip) {
    // A replay of the same clip keeps its puppets; only another clip has to find its objects
    // again.
    if (std::exchange(mClip, &clip) != &clip) {
        mPuppets.clear();
        for (const Tracks& tracks : clip.tracks)
            mPuppets.emplace_back(Owner().Child(tracks.target), tracks);
    }
    mTime = 0;
    SetStepping(true);
    Pose();
}

void Animator::Pose() const {
    const float time = mClip->TimeAfter(mTime, mClip->loop);
    for (const Puppet& puppet : mPuppets)
        puppet.Pose(time);
}

} // namespace orlivane
