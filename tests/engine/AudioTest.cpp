#include "support/WorldTest.h"

#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Speakers.h"
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"

#include <cstdlib>

namespace orlivane {
namespace {

class Audio : public WorldTest {
protected:
    Audio() { world.SetAudio(device); }

    RecordingAudio device;
    const SoundClip& music = resources.Sound("Sound/BGM/Opening");
    const SoundClip& click = resources.Sound("Sound/Effect/UI/BtnOK");
    SoundSource& source = Make("SoundSource: {clip: Sound/BGM/Opening, volume: 0.3}").Get<SoundSource>();
};

TEST_F(Audio, ThePositionFollowsRealTimePitchAndLoop) {
    world.Time().SetScale(0);
    source.SetPosition(2);
    source.SetLoop(true);
    source.Play();
    EXPECT_EQ(device.Plays().at(0).from, 2);
    RunFor(1);
    source.SetPitch(2);
    RunFor(1);
    EXPECT_NEAR(source.Position(), 5, 1e-3);
    RunFor(music.Length() / 2);
    EXPECT_NEAR(source.Position(), 5, 0.05);

    source.SetLoop(false);
    RunFor(music.Length() / 2 - 2.6f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_EQ(device.Plays().at(1).from, 0);
}

TEST_F(Audio, OneShotsMixKeepTheirPitchAndFollowTheMute) {
    source.PlayOneShot(click);
    source.SetPitch(0.5f);
    source.PlayOneShot(click);
    EXPECT_EQ(device.Plays().at(1).tone.volume, 0.3f);
    source.SetMuted(true);
    const RecordingAudio::Play& first = device.Plays().at(0);
    EXPECT_FALSE(first.stopped);
    EXPECT_EQ(first.tone.pitch, 1);
    EXPECT_EQ(first.tone.volume, 0);

    RunFor(click.Length() * 1.5f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(click.Length());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AHiddenSourceFallsSilent) {
    source.Play();
    source.PlayOneShot(click);
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(device.Plays().size(), 2u);
    EXPECT_TRUE(device.Plays()[0].stopped && device.Plays()[1].stopped);
}

TEST_F(Audio, NothingSoundsInTheBackground) {
    for (const bool inBackground : {true, false}) {
        world.SetInBackground(inBackground);
        EXPECT_EQ(device.IsPaused(), inBackground);
    }
}

TEST_F(Audio, ALoopIsReadWithoutAGap) {
    SoundFile file(click.File());
    std::vector<float> twice = file.Read(file.Frames() + 100, /*loop=*/false);
    ASSERT_EQ(std::ssize(twice), file.Frames() * file.Channels());
    twice.resize(2 * twice.size());
    std::copy_n(twice.begin(), twice.size() / 2, twice.begin() + std::ssize(twice) / 2);

    file.Seek(0);
    EXPECT_TRUE(file.Read(2 * file.Frames(), /*loop=*/true) == twice);
}

TEST_F(Audio, AMissingClipNamesItsFile) {
    EXPECT_THAT(FailureOf([&] { resources.Sound("Sound/Gone"); }), testing::HasSubstr("Sound/Gone.ogg"));
}

// A clip's length is read from its pages, not decoded, and must agree with the decoder to the frame: the play
// counts of the sound service are reset after a share of it, so a game replays only if it is the same.
TEST_F(Audio, EveryClipIsAsLongAsItDecodes) {
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.Folder() / "Sound")) {
        if (entry.path().extension() != ".ogg")
            continue;
        const SoundFile decoded(entry.path());
        EXPECT_EQ(SoundClip(entry.path()).Length(), decoded.Length()) << entry.path();
        ++clips;
    }
    EXPECT_GT(clips, 60);
}

TEST_F(Audio, AClipThatIsNoWholeSoundNamesItsFile) {
    const std::string whole = ReadFile(click.File());
    TempFolder folder;
    for (const std::string& bytes : {std::string{}, std::string("OggS not a sound at all"),
                                     whole.substr(0, 40), std::string(whole).replace(29, 6, "theora")}) {
        WriteFile(folder.Path() / "Bad.ogg", bytes);
        EXPECT_THAT(FailureOf([&] { const SoundClip clip(folder.Path() / "Bad.ogg"); }),
                    testing::HasSubstr("Bad.ogg: not a whole mono or stereo sound"));
    }
}

TEST(Speakers, WithNoSoundDeviceThereIsSilenceAndNoComplaint) {
    setenv("ALSOFT_DRIVERS", "none", 1); // an output that no machine has
    Resources resources;
    testing::internal::CaptureStderr();
    const auto speakers = OpenSpeakers();
    EXPECT_EQ(speakers->Start(resources.Sound("Sound/Effect/UI/BtnOK"), {}, 0), 0u);
    speakers->Update();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace orlivane
