/*
 * Checks which sounds start, how loud and from where, by reading the list of plays that a
 * recording audio device keeps in place of a speaker. The effects are capped when many come at
 * once, the music remembers its place, and both have a mute switch that is saved. One test instead
 * decodes the sound files themselves and measures whether their ends join up as a loop. Effects
 * start with the step after the request, so a test runs a step before it looks.
 */
#include "core/sound/SoundManager.h"
#include "engine/audio/SoundFile.h"
#include "support/CoreTest.h"

#include <algorithm>
#include <cmath>

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public CoreTest {
protected:
    /// The volumes of what starts to play in the next step.
    std::vector<float> Heard() {
        // Sets the new plays apart from those of earlier steps, as the list is never emptied here.
        const std::size_t before = audio.Plays().size();
        RunSteps(1);
        std::vector<float> volumes;
        for (std::size_t i = before; i < audio.Plays().size(); ++i)
            volumes.push_back(audio.Plays()[i].tone.volume);
        return volumes;
    }

    std::vector<float> Burst(eSoundType type, int plays) {
        while (plays-- > 0)
            PlaySound(type);
        return Heard();
    }

    Object& MakeEmitter() {
        return Make("SoundSource: {clip: Sound/Effect/UI/Firework}\nKV_SoundEffect: {playOnAwake: true}");
    }

    static SoundManager& Sound() { return SoundManager::Instance(); }
    // There must have been a play already, as back() on an empty list is undefined.
    const RecordingAudio::Play& Last() const { return audio.Plays().back(); }
};

TEST_F(Sounds, ABurstIsCappedUntilATenthOfTheClipHasPassedInGameTime) {
    // Of five requests in one step, two sound at full volume, two at a third and the fifth is
    // dropped.
    EXPECT_THAT(Burst(eSoundType::Matching_Normal, 5), ElementsAre(1, 1, 1.f / 3, 1.f / 3));
    world->Time().SetScale(0);
    RunFor(1);
    EXPECT_THAT(Burst(eSoundType::Matching_Normal, 1), IsEmpty());

    world->Time().SetScale(1);
    // The wait must not hang on a tween, which this call would end; the next line then lets a
    // tenth of the clip pass in game time.
    world->AllTweens().CancelAll();
    RunFor(resources.Sound(ClipPath(eSoundType::Matching_Normal)).Length() / 10);
    EXPECT_THAT(Burst(eSoundType::Matching_Normal, 1), ElementsAre(1));
}

TEST_F(Sounds, AMutedBlastStillShakesTheBoardAndTheSwitchIsSaved) {
    Sound().ToggleEffectMute();
    // The switch is read back from the store, as on a new run. After that, five bombs and a line
    // bomb shake the board four times between them, though none is heard.
    Boot();
    EXPECT_CALL(board, ShakeCamera(0.15f, 0.0125f)).Times(4);
    EXPECT_THAT(Burst(eSoundType::Use_Bomb, 5), IsEmpty());
    Burst(eSoundType::Use_LineBomb, 1);
    Sound().PlayColorBombLoopSound();
    MakeEmitter();
    RunSteps(1);
    EXPECT_THAT(audio.Plays(), IsEmpty());
}

TEST_F(Sounds, TheLobbyTrackResumesWhereItWasReplaced) {
    Core().mSceneType = SceneType::Lobby;
    Sound().PlaySceneBGM();
    RunFor(3);
    Sound().PlayBGM("few_move", true, false);
    RunFor(2);
    // Back at 3 s, where the track was replaced, and not at 5, which would count the time of
    // few_move.
    Sound().PlaySceneBGM();
    EXPECT_EQ(Last().clip, "Playing04");
    EXPECT_NEAR(Last().from, 3, 0.02);

    Sound().PlayRandomBGM();
    EXPECT_THAT(Last().clip, testing::MatchesRegex("Playing0[1-4]"));
    EXPECT_EQ(Last().from, 0);
    EXPECT_EQ(Last().tone.volume, 0.5f);
}

TEST_F(Sounds, EveryTrackIsThere) {
    for (const char* track : {"Opening", "Playing01", "Playing02", "Playing03", "Playing04", "few_move",
                              "result_popup", "Fail"}) {
        Sound().PlayBGM(track, /*bLoop=*/false, /*bKeepPlayTime=*/false);
        EXPECT_EQ(Last().clip, track);
    }
}

/// A sound file read whole, its frames interleaved.
struct Decoded {
    explicit Decoded(const SoundClip& clip) : file(clip.File()), samples(file.Read(file.Frames(), false)) {}

    /// The mean square of `count` frames from `first` on, the channels mixed.
    double Power(std::ptrdiff_t first, std::ptrdiff_t count) const {
        double sum = 0;
        for (std::ptrdiff_t frame = first; frame < first + count; ++frame) {
            double mixed = 0;
            for (int channel = 0; channel < file.Channels(); ++channel)
                mixed += samples[frame * file.Channels() + channel];
            // The channels are averaged before squaring: 0.5 and 0.5 give 0.25, while 0.5 and -0.5
            // cancel out to 0.
            sum += mixed * mixed / (file.Channels() * file.Channels());
        }
        return sum / static_cast<double>(count);
    }

    // Must stay above samples, whose initialiser reads from it: members are built in the order in
    // which they are declared.
    SoundFile file;
    std::vector<float> samples;
};

// A loop that ends in silence pauses at every turn, and one whose ends don't meet clicks. The title's, the
// lobby's and the stages' tracks are also whole pieces, not short phrases.
TEST_F(Sounds, LoopsGoRoundWithNoGapAndNoClick) {
    struct Loop {
        const char* path;
        float shortestSeconds;
    };
    for (const auto& [path, shortestSeconds] :
         {Loop{"Sound/BGM/Opening", 45}, Loop{"Sound/BGM/Playing01", 45}, Loop{"Sound/BGM/Playing02", 45},
          Loop{"Sound/BGM/Playing03", 45}, Loop{"Sound/BGM/Playing04", 45}, Loop{"Sound/BGM/few_move", 0},
          Loop{"Sound/BGM/Fail", 0}, Loop{"Sound/BGM/Fever", 0},
          Loop{"Sound/Effect/Ingame/Matching/lightningloop02", 0}}) {
        SCOPED_TRACE(path);
        const Decoded sound(resources.Sound(path));
        // The window is a twentieth of a second, 2205 frames at a rate of 44100.
        const std::ptrdiff_t frames = sound.file.Frames(), window = sound.file.Rate() / 20;
        EXPECT_GE(sound.file.Length(), shortestSeconds);

        // Neither end may be far below the sound's usual level.
        std::vector<double> powers;
        for (std::ptrdiff_t first = 0; first + window <= frames; first += window)
            powers.push_back(sound.Power(first, window));
        // The median stands for the usual level, so a few loud or silent windows hardly move the
        // limit. A median of 0.01 sets it at 0.0001.
        std::ranges::nth_element(powers, powers.begin() + std::ssize(powers) / 2);
        const double quiet = powers[powers.size() / 2] / 100; // 20 dB down
        EXPECT_GT(sound.Power(0, window), quiet);
        EXPECT_GT(sound.Power(frames - window, window), quiet);

        // The step from the last frame to the first is no bigger than a rare step inside the sound.
        const std::vector<float>& samples = sound.samples;
        const std::ptrdiff_t channels = sound.file.Channels();
        std::vector<float> steps;
        // The channels are interleaved, so the sample one frame earlier in the same channel lies
        // `channels` places back.
        for (std::ptrdiff_t i = channels; i < std::ssize(samples); ++i)
            steps.push_back(std::abs(samples[i] - samples[i - channels]));
        // Of a million steps, 999000 are no larger than the one picked here.
        std::ranges::nth_element(steps, steps.begin() + std::ssize(steps) * 999 / 1000);
        const float rareStep = steps[steps.size() * 999 / 1000];
        for (std::ptrdiff_t channel = 0; channel < channels; ++channel)
            EXPECT_LE(std::abs(samples[channel] - samples[std::ssize(samples) - channels + channel]),
                      rareStep);
    }
}

TEST_F(Sounds, MusicThatIsSwitchedOffStaysOffUntilItIsSwitchedOn) {
    Sound().PlaySceneBGM();
    Sound().ToggleBGMMute();
    Sound().PlayRandomBGM();
    Sound().PlayLoopEffectSound(eSoundType::Fever);
    world->SetInBackground(true);
    world->SetInBackground(false);
    // Neither the random track nor the loop nor the return from the background started a play.
    // Switched on again, the scene's own track goes on, not the random one asked for meanwhile.
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_TRUE(Last().stopped);
    EXPECT_EQ(platform.Checked().GetString("BgmMute"), "True");

    Sound().ToggleBGMMute();
    EXPECT_FALSE(Last().stopped);
    EXPECT_EQ(Last().clip, "Opening");
    EXPECT_EQ(Last().tone.volume, 0.3f);
}

TEST_F(Sounds, EmittersOfOneClipGetSofterAndFollowTheSwitch) {
    for (int i = 0; i < 9; ++i)
        MakeEmitter();
    Object& last = MakeEmitter();
    EXPECT_THAT(Heard(), ElementsAre(1, 1, 1, 0.6f, 0.6f, 0.6f, 0.3f, 0.3f, 0.3f, 0.1f));

    // The switch must cope with an emitter that is already gone, and silence those that are still
    // playing.
    last.Destroy();
    RunSteps(1);
    Sound().ToggleEffectMute();
    EXPECT_THAT(audio.Plays(), testing::Each(testing::Field(&RecordingAudio::Play::stopped, true)));
}

} // namespace
} // namespace orlivane
