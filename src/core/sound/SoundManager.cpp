/*
 * Plays music and effects through five sources on one object, each with its own role and volume.
 * One-shot effects are counted by kind, queued with a source chosen by that count, and started in
 * Step; loops and music start at once. The two mute flags are read from the store in OnCreate and
 * checked wherever a sound would start. The same burst counter sets the volume of the emitters,
 * which the toggles also notify.
 */
#include "core/sound/SoundManager.h"

#include "core/GameCore.h"
#include "core/sound/KV_SoundEffect.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Resources.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

#include <fmt/core.h>

namespace orlivane {

namespace {

constexpr const char* kBgmMuteKey = "BgmMute";
constexpr const char* kWaveMuteKey = "WaveMute";

constexpr int kFullPlays = 2;
constexpr int kMaxPlays = 4;
/// A burst lasts this share of its clip.
constexpr float kBurstShare = 0.1f;

constexpr float kSoftVolume = 1.f / 3;
constexpr float kHumVolume = 0.25f;
constexpr float kStageTrackVolume = 0.5f;
constexpr int kStageTracks = 4;

/// Emitters of one clip get softer three at a time.
constexpr std::array kEmitterVolumes{1.f, 0.6f, 0.3f, 0.1f};
constexpr std::size_t kEmittersPerVolume = 3;

constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeAmount = 0.0125f;

bool ShakesTheBoard(eSoundType type) {
    using enum eSoundType;
    return type == Use_Bomb || type == Use_ColorBomb || type == Matching_BombX2 ||
           type == Matching_BombXLineBomb || type == Matching_ColorBombX2;
}

void PlayLooping(SoundSource& source, const SoundClip& clip) {
    source.SetClip(&clip);
    source.SetLoop(true);
    source.Play();
}

KeyValueStore& Store() {
    return GameCore::Instance().Services().Checked();
}

} // namespace

void SoundManager::OnCreate() {
    mFullSource = &AddSource(1);
    mSoftSource = &AddSource(kSoftVolume);
    mBGMAudioSource = &AddSource(mfBGMVolume);
    mLoopEffectSource = &AddSource(1);
    mColorBombSource = &AddSource(kHumVolume);
    // Every clip is fetched here, so ClipOf can dereference its entry without a check from then
    // on.
    for (int type = 0; type < kSoundTypes; ++type)
        m_Clips[type] = &GetWorld().Assets().Sound(ClipPath(static_cast<eSoundType>(type)));
    bgmMute = Store().GetBool(kBgmMuteKey);
    bEffectWaveMute = Store().GetBool(kWaveMuteKey);
}

SoundSource& SoundManager::AddSource(float volume) const {
    SoundSource& source = Owner().Add<SoundSource>();
    source.SetVolume(volume);
    return source;
}

void SoundManager::PlayerEffectOneShot(eSoundType type, float fPitch) {
    int& count = soundCount[static_cast<std::size_t>(type)];
    if (count >= kMaxPlays)
        return;
    // The shake comes after the limit, so a play that is dropped doesn't shake the board, and
    // before the mute check, so a silent one does.
    if (ShakesTheBoard(type))
        GameCore::Instance().GetBoard().ShakeCamera(kShakeSeconds, kShakeAmount);
    // Muted plays are counted too. Of five bombs at once, the counts 0 and 1 go to the full
    // source, 2 and 3 to the soft one, and the fifth has already returned above.
    const int earlier = CountPlay(count, ClipOf(type));
    if (!bEffectWaveMute)
        mAudioClipPlayDataQueue.push_back(
            {&ClipOf(type), fPitch, earlier < kFullPlays ? mFullSource : mSoftSource});
}

/// Gives the plays before this one. The reset is a routine rather than a delayed tween, so that cancelling
/// every tween can't silence a kind for good.
int SoundManager::CountPlay(int& count, const SoundClip& clip) const {
    // Each play books its own reset, so the first one ends the burst: 0.1 seconds after it for a
    // clip of one second. The reference stays valid until then, as it points into a member array
    // or a std::map, whose elements don't move on insertion.
    Owner().CallAfter(clip.Length() * kBurstShare, [&count] { count = 0; });
    return count++;
}

float SoundManager::NextEmitterVolume(const SoundClip& clip) {
    const std::size_t earlier = CountPlay(kv_audiosourceCount[clip.Name()], clip);
    // Plays 1 to 3 get volume 1, 4 to 6 get 0.6, 7 to 9 get 0.3, and the minimum holds all later
    // ones at 0.1.
    return kEmitterVolumes[std::min(earlier / kEmittersPerVolume, kEmitterVolumes.size() - 1)];
}

void SoundManager::Step() {
    if (bEffectWaveMute)
        return;
    for (const AudioClipPlayData& play : mAudioClipPlayDataQueue) {
        // Queued plays share two sources, so the pitch is set just before each play.
        play.source->SetPitch(play.mfPitch);
        play.source->PlayOneShot(*play.mAudioClip);
    }
    mAudioClipPlayDataQueue.clear();
}

void SoundManager::PlayLoopEffectSound(eSoundType type) {
    // Fever is music played on the effect channel, so either switch keeps it from starting.
    const bool isMutedMusic = type == eSoundType::Fever && bgmMute;
    if (!bEffectWaveMute && !isMutedMusic)
        PlayLooping(*mLoopEffectSource, ClipOf(type));
}

void SoundManager::StopLoopEffectSound() {
    mLoopEffectSource->Stop();
}

void SoundManager::PlayColorBombLoopSound() {
    if (!bEffectWaveMute)
        PlayLooping(*mColorBombSource, ClipOf(eSoundType::Use_ColorBombLoop));
}

void SoundManager::StopColorBombLoopSound() {
    mColorBombSource->Stop();
}

void SoundManager::PlayBGM(const std::string& AudioClipName, bool bLoop, bool bKeepPlayTime, float volume) {
    // The old track must stop first: this stores its position, which the lookup below may need if
    // the same track starts again.
    StopBGM();
    if (bgmMute)
        return;
    mBGMAudioSource->SetClip(&GetWorld().Assets().Sound("Sound/BGM/" + AudioClipName));
    mBGMAudioSource->SetVolume(volume);
    mBGMAudioSource->SetLoop(bLoop);
    // The lookup adds a new track at 0. That entry is also what tells StopBGM to keep this track's
    // position.
    if (bKeepPlayTime)
        mBGMAudioSource->SetPosition(mListBgmTime[AudioClipName]);
    mBGMAudioSource->Play();
}

void SoundManager::PlayRandomBGM() {
    const int track = GetWorld().CosmeticDice().Range(1, kStageTracks + 1);
    // The number is padded to two digits, so track 3 is "Playing03". Stage tracks play at 0.5
    // rather than the default 0.3.
    PlayBGM(fmt::format("Playing{:02}", track), /*bLoop=*/true, /*bKeepPlayTime=*/false, kStageTrackVolume);
}

void SoundManager::PlaySceneBGM() {
    switch (GameCore::Instance().mSceneType) {
    case SceneType::Title: PlayBGM("Opening", /*bLoop=*/true, /*bKeepPlayTime=*/false); break;
    case SceneType::Lobby: PlayBGM("Playing04", /*bLoop=*/true, /*bKeepPlayTime=*/true); break;
    case SceneType::Game: PlayRandomBGM(); break;
    }
}

void SoundManager::StopBGM() {
    if (!mBGMAudioSource->IsPlaying())
        return;
    // Only tracks once played with bKeepPlayTime have an entry; the others start from the
    // beginning each time.
    if (const auto kept = mListBgmTime.find(mBGMAudioSource->GetClip()->Name()); kept != mListBgmTime.end())
        kept->second = mBGMAudioSource->Position();
    mBGMAudioSource->Stop();
}

void SoundManager::SetBGMMute(bool bBGMMute) {
    mBGMAudioSource->SetMuted(bBGMMute);
    if (bBGMMute) {
        mBGMAudioSource->Stop();
    } else if (mBGMAudioSource->IsPlaying()) {
        mBGMAudioSource->SetVolume(mfBGMVolume);
        mBGMAudioSource->Play();
    } else {
        // This leads to PlayBGM, which starts nothing while bgmMute is set.
        PlaySceneBGM();
    }
}

void SoundManager::ToggleBGMMute() {
    // The flag must flip before SetBGMMute and the emitters are called, since both paths read it
    // to decide whether to play.
    bgmMute = !bgmMute;
    Store().SetBool(kBgmMuteKey, bgmMute);
    SetBGMMute(bgmMute);
    for (KV_SoundEffect* emitter : kv_audiosource)
        emitter->FollowSwitch(KV_SoundEffect::eAudioSourceType::bgm);
}

void SoundManager::ToggleEffectMute() {
    bEffectWaveMute = !bEffectWaveMute;
    Store().SetBool(kWaveMuteKey, bEffectWaveMute);
    for (KV_SoundEffect* emitter : kv_audiosource)
        emitter->FollowSwitch(KV_SoundEffect::eAudioSourceType::effect);
}

} // namespace orlivane
