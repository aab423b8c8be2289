#pragma once

#include "core/Single.h"
#include "core/sound/eSoundType.h"
#include "engine/scene/Component.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace orlivane {

class KV_SoundEffect;
class SoundClip;
class SoundSource;

/// The run's music and sound effects.
class SoundManager final : public Component, public Single<SoundManager> {
public:
    static constexpr float mfBGMVolume = 0.3f;

    /// Starts in the next step. Of a burst of one kind, two play in full, two softly and the rest not at all.
    /// The sounds of the big blasts also shake the board, muted or not.
    void PlayerEffectOneShot(eSoundType type, float fPitch = 1);

    /// The loop channel plays one effect at a time.
    void PlayLoopEffectSound(eSoundType type);
    void StopLoopEffectSound();
    void PlayColorBombLoopSound();
    void StopColorBombLoopSound();

    /// Plays "Sound/BGM/<name>". With `bKeepPlayTime` it goes on from where it was last stopped or replaced.
    void PlayBGM(const std::string& AudioClipName, bool bLoop, bool bKeepPlayTime,
                 float volume = mfBGMVolume);
    /// One of the four stage tracks.
    void PlayRandomBGM();
    /// The track of the title, the lobby or a stage, whichever is up.
    void PlaySceneBGM();
    void StopBGM();
    /// Stops the music, or starts the scene's. The player's choice, `bgmMute`, stays as it is.
    void SetBGMMute(bool bBGMMute);

    /// The player's two switches: each flips its flag, saves it and takes effect at once.
    void ToggleBGMMute();
    void ToggleEffectMute();

    bool bgmMute = false;
    bool bEffectWaveMute = false;

private:
    friend class KV_SoundEffect;

    struct AudioClipPlayData {
        const SoundClip* mAudioClip;
        float mfPitch;
        SoundSource* source;
    };

    void OnCreate() override;
    void Step() override;

    SoundSource& AddSource(float volume) const;
    const SoundClip& ClipOf(eSoundType type) const { return *m_Clips[static_cast<std::size_t>(type)]; }
    int CountPlay(int& count, const SoundClip& clip) const;
    float NextEmitterVolume(const SoundClip& clip);

    SoundSource* mFullSource = nullptr;
    SoundSource* mSoftSource = nullptr;
    SoundSource* mBGMAudioSource = nullptr;
    SoundSource* mLoopEffectSource = nullptr;
    SoundSource* mColorBombSource = nullptr;
    std::array<const SoundClip*, kSoundTypes> m_Clips{};
    std::vector<AudioClipPlayData> mAudioClipPlayDataQueue;
    /// The plays of the current burst: by kind, and by the clip of an emitter.
    std::array<int, kSoundTypes> soundCount{};
    std::map<std::string, int> kv_audiosourceCount;
    std::vector<KV_SoundEffect*> kv_audiosource;
    /// Where each track that keeps its position was left, in seconds.
    std::map<std::string, float> mListBgmTime;
};

inline void PlaySound(eSoundType type, float pitch = 1) {
    SoundManager::Instance().PlayerEffectOneShot(type, pitch);
}

} // namespace orlivane
