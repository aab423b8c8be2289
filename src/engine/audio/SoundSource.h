#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <vector>

namespace orlivane {

/// Plays one clip of its own, and any number of one-shots over it. It plays only while it is live.
///
/// What it reports is worked out from the world's real time, never asked of the device, so a run replays
/// exactly. The time scale does not touch it.
class SoundSource final : public Component {
public:
    const SoundClip* GetClip() const { return mClip; }
    /// Stops the clip it had; null leaves it without one.
    void SetClip(const SoundClip* clip);

    /// From the start, or from a position set since it last played. Nothing happens without a clip.
    void Play();
    /// Mixed over whatever plays. It keeps the pitch it started with, but follows volume and mute.
    void PlayOneShot(const SoundClip& clip);
    /// Stops the one-shots too.
    void Stop();
    /// Its clip or a one-shot, muted or not.
    bool IsPlaying() const;

    /// Seconds into its clip.
    float Position() const;
    void SetPosition(float seconds);

    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);
    void SetMuted(bool muted);

protected:
    void Load(const Data& settings) override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        AudioDevice::Voice voice;
        float pitch;
        double end;
    };

    double Now() const;
    double Played() const;
    bool PlaysClip() const;
    void StopClip();
    void Retune(AudioDevice::Tone tone);
    AudioDevice::Tone Heard(float pitch, bool loop) const;

    const SoundClip* mClip = nullptr;
    AudioDevice::Tone mTone;
    AudioDevice::Voice mVoice = 0;
    std::vector<OneShot> mOneShots;
    // The clip stood at mMarkPosition at the real time mMarkTime.
    double mMarkTime = 0;
    float mMarkPosition = 0;
    bool mStarted = false;
    bool mMuted = false;
};

} // namespace orlivane
