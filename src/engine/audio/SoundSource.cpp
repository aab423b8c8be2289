/*
 * Turns calls to play, stop and tune into commands for the audio device, and works out by itself
 * how far the clip has got. It keeps a mark, a position with the real time at which it held, and
 * adds the time since, scaled by pitch. A new tone therefore needs the mark moved first, which
 * Retune does. A clip that runs out leaves mStarted set, so PlaysClip checks the time as well.
 */
#include "engine/audio/SoundSource.h"

#include "engine/data/Resources.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace orlivane {

namespace {

/// A sound may be asked for at the pitch of the time scale, and at 0 it would never end.
constexpr float kLowestPitch = 0.1f;

} // namespace

void SoundSource::Load(const Data& settings) {
    if (const Data* clip = settings.Find("clip"))
        mClip = &GetWorld().Assets().Sound(clip->As<std::string>());
    settings.Read("volume", mTone.volume);
    settings.Read("loop", mTone.loop);
    SetPitch(settings.Get("pitch", 1.f));
}

void SoundSource::SetClip(const SoundClip* clip) {
    StopClip();
    mClip = clip;
}

void SoundSource::Play() {
    // A restart begins at 0, as StopClip clears the mark; a source not started keeps the position
    // set for it.
    if (mStarted)
        StopClip();
    if (!mClip || !IsLive())
        return;
    // Set only with a clip in place, so code behind mStarted may use mClip unchecked.
    mStarted = true;
    mMarkTime = Now();
    mVoice = GetWorld().Audio().Start(*mClip, Heard(mTone.pitch, mTone.loop), mMarkPosition);
}

void SoundSource::PlayOneShot(const SoundClip& clip) {
    if (!IsLive())
        return;
    std::erase_if(mOneShots, [this](const OneShot& shot) { return shot.end <= Now(); });
    const AudioDevice::Voice voice = GetWorld().Audio().Start(clip, Heard(mTone.pitch, false), 0);
    // A clip of 2 seconds at pitch 0.5 ends 4 seconds from now.
    mOneShots.push_back({voice, mTone.pitch, Now() + clip.Length() / mTone.pitch});
}

void SoundSource::Stop() {
    StopClip();
    for (const OneShot& shot : std::exchange(mOneShots, {}))
        GetWorld().Audio().Stop(shot.voice);
}

bool SoundSource::IsPlaying() const {
    return PlaysClip() ||
           std::ranges::any_of(mOneShots, [this](const OneShot& shot) { return shot.end > Now(); });
}

float SoundSource::Position() const {
    if (!mStarted)
        return mMarkPosition;
    return PlaysClip() ? static_cast<float>(std::fmod(Played(), mClip->Length())) : 0;
}

void SoundSource::SetPosition(float seconds) {
    const bool wasPlaying = PlaysClip();
    // This clears both mStarted and the mark, so the question comes before it and the new position
    // after.
    StopClip();
    mMarkPosition = seconds;
    if (wasPlaying)
        Play();
}

void SoundSource::SetVolume(float volume) {
    Retune({volume, mTone.pitch, mTone.loop});
}

void SoundSource::SetPitch(float pitch) {
    Retune({mTone.volume, std::max(pitch, kLowestPitch), mTone.loop});
}

void SoundSource::SetLoop(bool loop) {
    Retune({mTone.volume, mTone.pitch, loop});
}

void SoundSource::SetMuted(bool muted) {
    mMuted = muted;
    Retune(mTone);
}

double SoundSource::Now() const {
    return GetWorld().Time().RealNow();
}

double SoundSource::Played() const {
    return mMarkPosition + (Now() - mMarkTime) * mTone.pitch;
}

bool SoundSource::PlaysClip() const {
    return mStarted && (mTone.loop || Played() < mClip->Length());
}

void SoundSource::StopClip() {
    if (std::exchange(mStarted, false))
        GetWorld().Audio().Stop(mVoice);
    mMarkPosition = 0;
}

/// What has played so far is settled under the old tone first.
void SoundSource::Retune(AudioDevice::Tone tone) {
    // Otherwise turning the loop on would make a clip that has run out count as playing again, on
    // a voice that has ended.
    if (mStarted && !PlaysClip())
        StopClip();
    // Position wraps a loop: 7 seconds into a clip of 3, the mark becomes 1, so with the loop
    // turned off the last 2 seconds still count as playing.
    mMarkPosition = Position();
    mMarkTime = Now();
    mTone = tone;

    AudioDevice& device = GetWorld().Audio();
    if (mStarted)
        device.Adjust(mVoice, Heard(mTone.pitch, mTone.loop));
    for (const OneShot& shot : mOneShots)
        device.Adjust(shot.voice, Heard(shot.pitch, false));
}

AudioDevice::Tone SoundSource::Heard(float pitch, bool loop) const {
    return {mMuted ? 0 : mTone.volume, pitch, loop};
}

} // namespace orlivane
