/*
 * Tests sound at three levels: sources against a device that merely records what it is told, sound
 * files and their lengths, and the real mix, measured on its samples. The mix is rendered without
 * a sound device, one game step at a time, and judged by its true peak and its root mean square.
 * Tests that open real speakers depend on environment settings that the library reads once in a
 * process, so one of them runs this program again for each kind of device.
 */
#include "support/WorldTest.h"

#include "engine/audio/Limiter.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Speakers.h"
#include "engine/base/Files.h"
#include "engine/base/TempFolder.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <thread>

namespace orlivane {
namespace {

class Audio : public WorldTest {
protected:
    // The members below are built before this body runs, so the device is ready when the world
    // gets it. The source is older than that and must still play through it.
    Audio() { world.SetAudio(device); }

    RecordingAudio device;
    const SoundClip& music = resources.Sound("Sound/BGM/Opening");
    const SoundClip& click = resources.Sound("Sound/Effect/UI/BtnOK");
    SoundSource& source = Make("SoundSource: {clip: Sound/BGM/Opening, volume: 0.3}").Get<SoundSource>();
};

TEST_F(Audio, ThePositionFollowsRealTimePitchAndLoop) {
    // Game time stands still, so any progress below comes from real time.
    world.Time().SetScale(0);
    source.SetPosition(2);
    source.SetLoop(true);
    source.Play();
    EXPECT_EQ(device.Plays().at(0).from, 2);
    RunFor(1);
    source.SetPitch(2);
    RunFor(1);
    // From 2, one second at pitch 1 and one at pitch 2 make 2 + 1 + 2 = 5.
    EXPECT_NEAR(source.Position(), 5, 1e-3);
    // Half the length at pitch 2 is one whole round, which leads back to 5. The wider tolerance
    // allows for the rounding to whole steps.
    RunFor(music.Length() / 2);
    EXPECT_NEAR(source.Position(), 5, 0.05);

    source.SetLoop(false);
    // At pitch 2 this covers the length less 5.2, so from 5 the source comes to 0.2 before the
    // end. The next 0.2 s cover 0.4 and run past it.
    RunFor(music.Length() / 2 - 2.6f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    // Looping set after the end must not bring the sound back; a new Play starts from 0.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_EQ(device.Plays().at(1).from, 0);
}

TEST_F(Audio, OneShotsMixKeepTheirPitchAndFollowTheMute) {
    source.PlayOneShot(click);
    // A pitch set later applies to the next one-shot and leaves the one already sounding at 1.
    source.SetPitch(0.5f);
    source.PlayOneShot(click);
    EXPECT_EQ(device.Plays().at(1).tone.volume, 0.3f);
    // Muting reaches sounds that are already playing, by taking their volume to 0 without stopping
    // them.
    source.SetMuted(true);
    const RecordingAudio::Play& first = device.Plays().at(0);
    EXPECT_FALSE(first.stopped);
    EXPECT_EQ(first.tone.pitch, 1);
    EXPECT_EQ(first.tone.volume, 0);

    // By now the first click is over, but the second runs at half speed and needs two lengths.
    // After two and a half both are done.
    RunFor(click.Length() * 1.5f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(click.Length());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AHiddenSourceFallsSilent) {
    source.Play();
    source.PlayOneShot(click);
    source.Owner().SetActive(false);
    // Play on a hidden source must not reach the device, so the record stays at two sounds.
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
    // Asks for 100 frames more than there are: without a loop the read ends with the file.
    std::vector<float> twice = file.Read(file.Frames() + 100, /*loop=*/false);
    ASSERT_EQ(std::ssize(twice), file.Frames() * file.Channels());
    // Doubles the buffer and copies the first half into the second, which gives the loop as it
    // should be. The looped read must match it sample for sample, so a frame lost or repeated at
    // the seam would show.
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
    // An empty file, a marker with no page behind it, a file cut off in its first bytes, and one
    // with another codec's name. In the first page of an Ogg file the packet begins at byte 28
    // with its type, so "vorbis" stands at 29.
    for (const std::string& bytes : {std::string{}, std::string("OggS not a sound at all"),
                                     whole.substr(0, 40), std::string(whole).replace(29, 6, "theora")}) {
        WriteFile(folder.Path() / "Bad.ogg", bytes);
        EXPECT_THAT(FailureOf([&] { const SoundClip clip(folder.Path() / "Bad.ogg"); }),
                    testing::HasSubstr("Bad.ogg: not a whole mono or stereo sound"));
    }
}

TEST(Speakers, WithNoSoundDeviceThereIsSilenceAndNoComplaint) {
    // Must be set before the speakers open, because the library reads it then. It stays set for
    // the rest of the process, which is why the command in the next test removes it.
    setenv("ALSOFT_DRIVERS", "none", 1); // an output that no machine has
    Resources resources;
    testing::internal::CaptureStderr();
    const auto speakers = OpenSpeakers();
    EXPECT_EQ(speakers->Start(resources.Sound("Sound/Effect/UI/BtnOK"), {}, 0), 0u);
    speakers->Update();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

/// The peak of each channel of a file of 32-bit float samples, as the library's file output writes them.
std::vector<float> PeaksOfWave(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    // Copies two or four bytes into the low end of a zeroed number, which fits the file's byte
    // order on a little-endian machine.
    const auto number = [&](std::size_t at, std::size_t size) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, size);
        return value;
    };
    std::vector<float> peaks;
    // The chunks begin after the 12 bytes of the RIFF header. Each has a four-letter id, a size of
    // four bytes and then its body, so the next one is 8 + size further on.
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + number(at + 4, 4)) {
        const std::string_view id(bytes.data() + at, 4);
        // The number of channels stands two bytes into the body of "fmt ", and sets how many peaks
        // are kept.
        if (id == "fmt ")
            peaks.assign(number(at + 10, 2), 0.f);
        // Samples that came before the format could not be told apart by channel, and the
        // remainder below would divide by zero.
        if (id != "data" || peaks.empty())
            continue;
        // The size in the header may reach past the end of the file, so the bytes really there set
        // the limit.
        const std::size_t end = std::min<std::size_t>(bytes.size(), at + 8 + number(at + 4, 4));
        for (std::size_t sample = 0; at + 8 + 4 * sample + 4 <= end; ++sample) {
            float value = 0;
            std::memcpy(&value, bytes.data() + at + 8 + 4 * sample, 4);
            // Samples are interleaved: with two channels, sample 3 belongs to channel 1.
            peaks[sample % peaks.size()] = std::max(peaks[sample % peaks.size()], std::abs(value));
        }
    }
    return peaks;
}

// The library reads its settings once in a process, so each device is tried by the test run anew.
TEST(Speakers, ADeviceOfOneChannelOrOfManyHearsTheMixOnTwo) {
    constexpr const char* kPlaying = "ORLIVANE_TEST_PLAYING";
    // Set in the child process alone. There the test plays a sound into the file and returns;
    // without this branch each child would start children of its own.
    if (std::getenv(kPlaying)) {
        Resources resources;
        const auto speakers = OpenSpeakers();
        speakers->Start(resources.Sound("Sound/Effect/UI/BtnOK"), {}, 0);
        // About half a second in real time, so that the library's own thread can write the sound
        // out.
        for (int step = 0; step < 30; ++step) {
            speakers->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return;
    }
    // The path of the running test program, which the command below starts again.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    TempFolder folder;
    for (const std::string_view layout : {"mono", "stereo", "surround51"}) {
        const std::filesystem::path settings = folder.Path() / "settings.conf";
        const std::filesystem::path heard = folder.Path() / fmt::format("{}.wav", layout);
        WriteFile(settings, fmt::format("[general]\ndrivers = wave\nchannels = {}\n[wave]\nfile = {}\n",
                                        layout, heard.string()));
        // The marker variable sends the child into the branch above. The filter holds this test's
        // name, so the two must be renamed together.
        const std::string command =
            fmt::format("env -u ALSOFT_DRIVERS ALSOFT_CONF='{}' {}=1 '{}' "
                        "--gtest_filter=Speakers.ADeviceOfOneChannelOrOfManyHearsTheMixOnTwo"
                        " >/dev/null 2>&1",
                        settings.string(), kPlaying, self);
        ASSERT_EQ(std::system(command.c_str()), 0) << layout;
        // Exactly two peaks means that the file has two channels whatever layout was asked for,
        // and neither of them may be silent.
        EXPECT_THAT(PeaksOfWave(heard), testing::ElementsAre(testing::Gt(0.01f), testing::Gt(0.01f)))
            << layout;
    }
}

/// The mix with no sound device, stepped as the game steps it.
class Mix : public testing::Test {
protected:
    static constexpr int kFramesPerStep = Mixdown::kRate / 60;

    /// Starts the clip that many times at once, at that volume.
    void Start(std::string_view clip, int copies, float volume = 1) {
        for (int copy = 0; copy < copies; ++copy)
            mix->Start(resources.Sound(clip), {.volume = volume}, 0);
    }

    /// Interleaved left and right, one step at a time.
    std::vector<float> Render(float seconds) {
        std::vector<float> stereo(2 * kFramesPerStep);
        std::vector<float> all;
        // Rounding matters for short times: a single step, 1 / 60.f, must not be cut down to none.
        for (int step = 0; step < std::lround(seconds * 60); ++step) {
            // Update comes before Render in each step, so newly started sounds and changes are in
            // the samples that follow.
            mix->Update();
            mix->Render(stereo);
            all.insert(all.end(), stereo.begin(), stereo.end());
        }
        return all;
    }

    Resources resources;
    std::unique_ptr<Mixdown> mix = OpenMixdown();
};

double Decibels(double amplitude) {
    // Full scale, 1, is 0 dB, and 0.5 is about -6 dB. Silence gives minus infinity.
    return 20 * std::log10(amplitude);
}

/// The highest level of either channel, between the samples too: `kPoints` points to a sample, by a windowed
/// sinc that reaches `kReach` samples either side.
template <int kPoints = 8, int kReach = 16>
double TruePeakOf(const std::vector<float>& stereo) {
    const auto frames = std::ssize(stereo) / 2;
    double peak = 0;
    for (int point = 0; point < kPoints; ++point) {
        // One set of weights for each point between two samples. It is the same for all frames, so
        // it is worked out once, outside the loop over them.
        std::vector<double> taps;
        for (int offset = 1 - kReach; offset <= kReach; ++offset) {
            // The distance from the point to the sample at that offset. For point 4 of 8 it is 0.5
            // to the sample at 0 and -0.5 to the next one.
            const double x = static_cast<double>(point) / kPoints - offset;
            // A raised cosine that falls to 0 at kReach, so that cutting the sinc off there adds
            // no ripple of its own. At x = 0 the sinc would be 0 / 0, hence the 1 below.
            const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kReach);
            taps.push_back(x == 0 ? 1 : w * std::sin(std::numbers::pi * x) / (std::numbers::pi * x));
        }
        // Frames without kReach neighbours on both sides are skipped, so a signal needs more than
        // 2 * kReach frames to be measured at all.
        for (std::ptrdiff_t frame = kReach; frame + kReach < frames; ++frame)
            for (int channel = 0; channel < 2; ++channel) {
                double value = 0;
                // Tap 0 belongs to offset 1 - kReach, as in the loop that filled the weights.
                for (int tap = 0; tap < 2 * kReach; ++tap)
                    value += taps[tap] * stereo[2 * (frame + tap + 1 - kReach) + channel];
                peak = std::max(peak, std::abs(value));
            }
    }
    return Decibels(peak);
}

double RootMeanSquareOf(const std::vector<float>& stereo) {
    // Both channels go into one mean. The result grows in step with the volume: twice the
    // amplitude gives twice the value.
    double sum = 0;
    for (const float sample : stereo)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(stereo.size()));
}

TEST_F(Mix, HoweverManySoundsPlayAtOnceItPeaksUnderMinusOneDecibel) {
    ASSERT_TRUE(mix);
    std::vector<std::string> effects;
    // Resources takes names relative to its folder and without an extension, so each path is cut
    // down to that form.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(resources.Folder() / "Sound" / "Effect"))
        if (entry.path().extension() == ".ogg")
            effects.push_back(
                "Sound" /
                std::filesystem::relative(entry.path(), resources.Folder() / "Sound").replace_extension());
    mix->Start(resources.Sound("Sound/BGM/Playing01"), {.volume = 1, .loop = true}, 30);
    // In phase, and then every effect there is, over and over, at full volume.
    Start("Sound/Effect/Ingame/Matching/Use_Bomb", 30);
    std::vector<float> heard = Render(0.5f);
    for (int round = 0; round < 3; ++round)
        for (const std::string& effect : effects) {
            Start(effect, 3);
            // A single step between effects, so the new copies pile up on those that are still
            // sounding.
            const std::vector<float> step = Render(1 / 60.f);
            heard.insert(heard.end(), step.begin(), step.end());
        }
    EXPECT_LT(TruePeakOf(heard), -1);
}

// High sounds peak between their samples the most: bursts of noise, and whistles near the top of hearing.
TEST(Limiter, HoldsNoiseAndHighTonesUnderTheCeilingToo) {
    constexpr int kRate = Mixdown::kRate;
    // A fixed seed gives the same noise on each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-2, 2);
    // The amplitude of 1.6 is well over full scale, so the limiter has to act. The channel shifts
    // the phase by one radian, so left and right do not peak together.
    const auto tone = [](double hertz) {
        return [hertz](int frame, int channel) {
            return 1.6f *
                   static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / kRate + channel));
        };
    };
    // The noise is on for 2205 frames and off for as many, so the limiter has to take hold anew at
    // each burst.
    const std::vector<std::function<float(int, int)>> sounds{
        [&](int frame, int) { return frame % 4410 < 2205 ? noise(random) : 0.f; }, tone(16000), tone(18000),
        tone(19500)};
    for (const auto& sound : sounds) {
        std::vector<float> stereo(2 * kRate);
        for (int frame = 0; frame < kRate; ++frame)
            for (int channel = 0; channel < 2; ++channel)
                stereo[2 * frame + channel] = sound(frame, channel);
        // 0.84 is about -1.5 dB. That leaves half a decibel under the limit checked below for
        // peaks between the samples.
        Limiter limiter(kRate, 0.84f);
        limiter.Process(stereo);
        // A finer grid and a longer reach than in the mix test, since peaks of high tones are
        // narrow and could slip between coarser points.
        EXPECT_LT((TruePeakOf<32, 64>(stereo)), -1);
    }
}

// A sound alone, even just after a loud moment, is heard as loud as its volume says.
TEST_F(Mix, ASoundAloneIsLeftAlone) {
    ASSERT_TRUE(mix);
    constexpr std::string_view kBomb = "Sound/Effect/Ingame/Matching/Use_Bomb";
    // Played at half and then at full volume, the sound must come out in the ratio 2. A limiter
    // that touched the louder one would lower it.
    Start(kBomb, 1, 0.5f);
    const double half = RootMeanSquareOf(Render(1));
    Start(kBomb, 1);
    const double whole = RootMeanSquareOf(Render(1));
    EXPECT_NEAR(whole / half, 2, 0.01);

    // Forty copies push the limiter hard, and their sound is thrown away. The single copy after
    // them must be back within two percent of its level.
    Start(kBomb, 40);
    Render(1.5f);
    Start(kBomb, 1);
    EXPECT_NEAR(RootMeanSquareOf(Render(1)) / whole, 1, 0.02);
}

// Copies that start in the same step would add up wave on wave, and are heard as copies at odd moments are.
TEST_F(Mix, CopiesThatStartTogetherAreNoLouderThanCopiesApart) {
    ASSERT_TRUE(mix);
    constexpr std::string_view kGem = "Sound/Effect/Ingame/Matching/Matching_Normal";
    // The volume is low so that the limiter plays no part: even sixteen full-scale copies added
    // wave on wave would reach 16 * 0.05 = 0.8.
    Start(kGem, 1, 0.05f);
    const double one = RootMeanSquareOf(Render(1));
    Start(kGem, 16, 0.05f);
    // Sounds at odd moments add by power, so sixteen are as loud as the square root of 16, or 4
    // times one. Wave on wave it would be 16 times.
    EXPECT_NEAR(RootMeanSquareOf(Render(1)) / one, 4, 0.1);
}

} // namespace
} // namespace orlivane
