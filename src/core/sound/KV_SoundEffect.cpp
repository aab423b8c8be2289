/*
 * Decides when the sound source on the same object plays, and how loudly. OnCreate and OnEnable
 * only mark a play as due; LateStep takes the mark and plays, at once or after the delay. From
 * OnCreate to OnDestroy the emitter is listed in SoundManager, whose toggles reach it through
 * FollowSwitch.
 */
#include "core/sound/KV_SoundEffect.h"

#include "core/sound/SoundManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Data.h"
#include "engine/scene/Object.h"

namespace orlivane {

void KV_SoundEffect::Load(const Data& settings) {
    if (const Data* kind = settings.Find("kind"))
        soundType = kind->OneOf<eAudioSourceType>(
            {{"effect", eAudioSourceType::effect}, {"bgm", eAudioSourceType::bgm}});
    settings.Read("playOnAwake", playOnAwake);
    settings.Read("delay", delay);
}

void KV_SoundEffect::OnCreate() {
    SoundManager::Instance().kv_audiosource.push_back(this);
    audioSource = &Owner().Get<SoundSource>();
    bPlayCheck = !IsSwitchedOff();
}

void KV_SoundEffect::OnEnable() {
    const SoundClip* clip = audioSource->GetClip();
    if (!clip)
        return;
    audioSource->SetMuted(IsSwitchedOff());
    // Music emitters take the fixed music volume and so don't count towards a burst.
    audioSource->SetVolume(soundType == eAudioSourceType::bgm
                               ? SoundManager::mfBGMVolume
                               : SoundManager::Instance().NextEmitterVolume(*clip));
    // On the first enabling the mark from OnCreate still stands; later it has been cleared, so
    // playOnAwake alone decides.
    bPlayCheck = !IsSwitchedOff() && (bPlayCheck || playOnAwake);
}

void KV_SoundEffect::LateStep() {
    if (!std::exchange(bPlayCheck, false))
        return;
    if (delay > 0)
        Owner().CallAfter(delay, [this] { audioSource->Play(); });
    else
        audioSource->Play();
}

void KV_SoundEffect::OnDestroy() {
    std::erase(SoundManager::Instance().kv_audiosource, this);
}

void KV_SoundEffect::FollowSwitch(eAudioSourceType switched) {
    if (switched != soundType)
        return;
    // SoundManager flips its flag before it calls here, so this reads the new state.
    audioSource->SetMuted(IsSwitchedOff());
    IsSwitchedOff() ? audioSource->Stop() : audioSource->Play();
}

bool KV_SoundEffect::IsSwitchedOff() const {
    const SoundManager& sound = SoundManager::Instance();
    return soundType == eAudioSourceType::bgm ? sound.bgmMute : sound.bEffectWaveMute;
}

} // namespace orlivane
