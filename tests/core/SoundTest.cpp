#include "core/sound/SoundManager.h"
#include "support/CoreTest.h"

namespace orlivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public CoreTest {
protected:
    /// The volumes of what starts to play in the next step.
    std::vector<float> Heard() {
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
    const RecordingAudio::Play& Last() const { return audio.Plays().back(); }
};

TEST_F(Sounds, ABurstIsCappedUntilATenthOfTheClipHasPassedInGameTime) {
    EXPECT_THAT(Burst(eSoundType::Matching_Normal, 5), ElementsAre(1, 1, 1.f / 3, 1.f / 3));
    world->Time().SetScale(0);
    RunFor(1);
    EXPECT_THAT(Burst(eSoundType::Matching_Normal, 1), IsEmpty());

    world->Time().SetScale(1);
    world->AllTweens().CancelAll();
    RunFor(resources.Sound(ClipPath(eSoundType::Matching_Normal)).Length() / 10);
    EXPECT_THAT(Burst(eSoundType::Matching_Normal, 1), ElementsAre(1));
}

TEST_F(Sounds, AMutedBlastStillShakesTheBoardAndTheSwitchIsSaved) {
    Sound().ToggleEffectMute();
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

TEST_F(Sounds, MusicThatIsSwitchedOffStaysOffUntilItIsSwitchedOn) {
    Sound().PlaySceneBGM();
    Sound().ToggleBGMMute();
    Sound().PlayRandomBGM();
    Sound().PlayLoopEffectSound(eSoundType::Fever);
    world->SetInBackground(true);
    world->SetInBackground(false);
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

    last.Destroy();
    RunSteps(1);
    Sound().ToggleEffectMute();
    EXPECT_THAT(audio.Plays(), testing::Each(testing::Field(&RecordingAudio::Play::stopped, true)));
}

} // namespace
} // namespace orlivane
