#include "engine/audio/Speakers.h"

#include "engine/audio/Limiter.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

namespace orlivane {

namespace {

constexpr float kLongestDecodedSeconds = 8;
/// Two seconds in all are queued, which outlasts a scene load.
constexpr int kStreamBuffers = 16;
constexpr int kStreamBuffersPerSecond = 8;

/// Of every sound at once. The effects are made to peak well under full scale, so that several fit over the
/// music; 1.6 dB more brings ordinary play near -18 LUFS.
constexpr float kMasterGain = 1.2f;
/// Where the mix may peak, counted between the samples: a little under -1 dB, as the count is an estimate.
constexpr float kCeiling = 0.84f;
/// What the machine's output has queued: four hundredths of a second, looked at every two thousandths.
constexpr int kOutputBuffers = 4;
constexpr int kOutputBuffersPerSecond = 100;
constexpr std::chrono::milliseconds kOutputPoll{2};

/// Shuts standard error while it lasts: the system's sound libraries complain there of every output they try.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
    }

private:
    int mSaved = dup(STDERR_FILENO);
};

/// Whether the device was given two channels: the head-related filter asked for runs on two alone.
bool IsStereo(ALCdevice* device) {
    ALCint status = ALC_HRTF_DISABLED_SOFT;
    alcGetIntegerv(device, ALC_HRTF_STATUS_SOFT, 1, &status);
    return status == ALC_HRTF_ENABLED_SOFT || status == ALC_HRTF_REQUIRED_SOFT;
}

/// False if the file had nothing left.
bool Fill(ALuint buffer, SoundFile& file, sf_count_t frames, bool loop) {
    const std::vector<float> samples = file.Read(frames, loop);
    if (samples.empty())
        return false;
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), file.Rate());
    return true;
}

/// One voice: an OpenAL source that plays a decoded buffer or streams a file.
class Channel {
public:
    /// `share` scales every volume that it is given.
    explicit Channel(float share) : mShare(share) { alGenSources(1, &mSource); }
    Channel(const Channel&) = delete;
    ~Channel() {
        alDeleteSources(1, &mSource);
        if (mStream)
            alDeleteBuffers(kStreamBuffers, mBuffers.data());
    }

    void Play(ALuint buffer, AudioDevice::Tone tone, float from) {
        Adjust(tone);
        alSourcei(mSource, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(mSource, AL_SEC_OFFSET, from);
        alSourcePlay(mSource);
    }

    void Stream(const SoundClip& clip, AudioDevice::Tone tone, float from) {
        mStream.emplace(clip.File()).Seek(from);
        alGenBuffers(kStreamBuffers, mBuffers.data());
        mSpare.assign(mBuffers.begin(), mBuffers.end());
        Adjust(tone);
        Feed();
    }

    /// A stream loops by reading round the end of its file, which leaves no gap.
    void Adjust(AudioDevice::Tone tone) {
        mLoop = tone.loop;
        alSourcef(mSource, AL_GAIN, tone.volume * mShare);
        alSourcef(mSource, AL_PITCH, tone.pitch);
        alSourcei(mSource, AL_LOOPING, tone.loop && !mStream);
    }

    /// False once it has played out.
    bool Update() {
        if (mStream)
            Feed();
        return Get(AL_SOURCE_STATE) == AL_PLAYING;
    }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(mSource, property, &value);
        return value;
    }

    void Feed() {
        // Asked first: a source that stopped after its buffers were taken back would replay the rest.
        const bool ranDry = Get(AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(mSource, 1, &mSpare.emplace_back());
        const int frames = mStream->Rate() / kStreamBuffersPerSecond;
        for (; !mSpare.empty() && Fill(mSpare.back(), *mStream, frames, mLoop); mSpare.pop_back())
            alSourceQueueBuffers(mSource, 1, &mSpare.back());
        if (ranDry && Get(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(mSource);
    }

    float mShare;
    ALuint mSource = 0;
    std::optional<SoundFile> mStream;
    std::array<ALuint, kStreamBuffers> mBuffers{};
    std::vector<ALuint> mSpare;
    bool mLoop = false;
};

/// The voices, mixed by the library into memory on whichever thread asks, and then held under the ceiling.
class Mix final : public Mixdown {
public:
    Mix(ALCdevice* device, ALCcontext* context) : mDevice(device), mContext(context) {
        alcMakeContextCurrent(context);
    }
    Mix(const Mix&) = delete;

    ~Mix() override {
        mChannels.clear();
        for (const auto& [clip, buffer] : mDecoded)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
        alcCloseDevice(mDevice);
    }

    /// Paused, a sound that doesn't loop would be held at its start and heard on return, late and together
    /// with every other that started meanwhile; so it is not played at all.
    Voice Start(const SoundClip& clip, Tone tone, float fromSeconds) override {
        if (mPaused && !tone.loop)
            return ++mLastVoice;
        Channel& channel =
            mChannels.try_emplace(++mLastVoice, ShareOfCopies(clip, tone, fromSeconds)).first->second;
        if (clip.Length() > kLongestDecodedSeconds)
            channel.Stream(clip, tone, fromSeconds);
        else
            channel.Play(Decoded(clip), tone, fromSeconds);
        return mLastVoice;
    }

    void Adjust(Voice voice, Tone tone) override {
        if (const auto channel = mChannels.find(voice); channel != mChannels.end())
            channel->second.Adjust(tone);
    }

    void Stop(Voice voice) override { mChannels.erase(voice); }

    void SetPaused(bool paused) override { mPaused = paused; }

    void Update() override {
        mStartedThisStep.clear();
        for (auto channel = mChannels.begin(); channel != mChannels.end();)
            channel = channel->second.Update() ? std::next(channel) : mChannels.erase(channel);
    }

    void Render(std::span<float> stereo) override {
        alcRenderSamplesSOFT(mDevice, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
        for (float& sample : stereo)
            sample *= kMasterGain;
        mLimiter.Process(stereo);
    }

private:
    /// Copies of a clip that start in one step, from one point and at one pitch, start on the same sample and
    /// add up wave on wave: sixteen would be 24 dB louder than one, where sixteen heard at odd moments are 12
    /// dB louder. Each copy after the first is turned down so that together they are as loud as the second
    /// kind: a cascade still grows louder as more gems break, but not past all measure.
    float ShareOfCopies(const SoundClip& clip, Tone tone, float fromSeconds) {
        float& power = mStartedThisStep[{&clip, tone.pitch, fromSeconds}];
        const float before = std::sqrt(power);
        power += tone.volume * tone.volume;
        return tone.volume > 0 ? (std::sqrt(power) - before) / tone.volume : 1;
    }

    ALuint Decoded(const SoundClip& clip) {
        ALuint& buffer = mDecoded[&clip];
        if (buffer == 0) {
            SoundFile file(clip.File());
            alGenBuffers(1, &buffer);
            Fill(buffer, file, file.Frames(), /*loop=*/false);
        }
        return buffer;
    }

    ALCdevice* mDevice;
    ALCcontext* mContext;
    std::map<const SoundClip*, ALuint> mDecoded;
    std::map<Voice, Channel> mChannels;
    Voice mLastVoice = 0;
    /// The summed power of the copies of each clip, by pitch and starting point, started since the last step.
    std::map<std::tuple<const SoundClip*, float, float>, float> mStartedThisStep;
    Limiter mLimiter{kRate, kCeiling};
    bool mPaused = false;
};

/// Plays the mix through the machine's output, on a thread of its own that keeps a few hundredths of a second
/// queued there.
class Speakers final : public AudioDevice {
public:
    Speakers(std::unique_ptr<Mix> mix, ALCcontext* output)
        : mMix(std::move(mix)),
          mOutput(output),
          mThread([this](const std::stop_token& stop) { Play(stop); }) {}
    Speakers(const Speakers&) = delete;

    ~Speakers() override {
        mThread.request_stop();
        mThread.join();
        ALCdevice* device = alcGetContextsDevice(mOutput);
        alcDestroyContext(mOutput);
        alcCloseDevice(device);
    }

    Voice Start(const SoundClip& clip, Tone tone, float fromSeconds) override {
        return mMix->Start(clip, tone, fromSeconds);
    }
    void Adjust(Voice voice, Tone tone) override { mMix->Adjust(voice, tone); }
    void Stop(Voice voice) override { mMix->Stop(voice); }
    void Update() override { mMix->Update(); }

    /// This also rests both threads that mix.
    void SetPaused(bool paused) override {
        mMix->SetPaused(paused);
        {
            const std::scoped_lock lock(mPausing);
            mPaused = paused;
        }
        mResumed.notify_all();
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(alcGetContextsDevice(mOutput));
    }

private:
    void Play(const std::stop_token& stop) {
        alcSetThreadContext(mOutput);
        ALuint source = 0;
        alGenSources(1, &source);
        // The mix is stereo already: left to the left speaker, right to the right. Where the device was
        // left with a layout of its own (the player's settings may forbid the filter), the library places
        // the two channels instead, which for a single speaker adds them up, rather than dropping both.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT,
                  IsStereo(alcGetContextsDevice(mOutput)) ? AL_TRUE : AL_FALSE);
        std::array<ALuint, kOutputBuffers> buffers{};
        alGenBuffers(kOutputBuffers, buffers.data());
        std::vector<float> frames(2 * static_cast<std::size_t>(Mixdown::kRate / kOutputBuffersPerSecond));
        const auto queue = [&](ALuint buffer) {
            mMix->Render(frames);
            alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, frames.data(),
                         static_cast<ALsizei>(frames.size() * sizeof(float)), Mixdown::kRate);
            alSourceQueueBuffers(source, 1, &buffer);
        };
        for (const ALuint buffer : buffers)
            queue(buffer);
        while (!stop.stop_requested()) {
            {
                std::unique_lock lock(mPausing);
                if (!mResumed.wait(lock, stop, [this] { return !mPaused; }))
                    break;
            }
            ALint played = 0;
            alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
            for (; played > 0; --played) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(source, 1, &buffer);
                queue(buffer);
            }
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) // at the start, or after the thread was kept waiting too long
                alSourcePlay(source);
            std::this_thread::sleep_for(kOutputPoll);
        }
        alDeleteSources(1, &source);
        alDeleteBuffers(kOutputBuffers, buffers.data());
        alcSetThreadContext(nullptr);
    }

    std::unique_ptr<Mix> mMix;
    ALCcontext* mOutput;
    std::mutex mPausing;
    std::condition_variable_any mResumed;
    bool mPaused = false;
    std::jthread mThread; // last, to start once the rest is made
};

std::unique_ptr<Mix> OpenMix() {
    constexpr ALCint kAttributes[]{ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   Mixdown::kRate,
                                   ALC_HRTF_SOFT,
                                   ALC_FALSE,
                                   ALC_OUTPUT_LIMITER_SOFT,
                                   ALC_FALSE,
                                   0};
    if (ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, kAttributes))
            return std::make_unique<Mix>(device, context);
        alcCloseDevice(device);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Mixdown> OpenMixdown() {
    return OpenMix();
}

std::unique_ptr<AudioDevice> OpenSpeakers() {
    const Hush hush;
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        // Only the mix plays here, already under the ceiling. Its two channels go straight to the two
        // speakers, which a device of one channel, or of more, doesn't have as such: it would drop them or
        // spread them. Asking for a head-related filter has the library give the device two channels
        // whatever its own layout, leaving the system to fold them into one where there is one; the mix
        // passes the filter by, as its channels go straight out.
        constexpr ALCint kAttributes[]{
            ALC_FREQUENCY, Mixdown::kRate, ALC_HRTF_SOFT, ALC_TRUE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
        if (ALCcontext* output = alcCreateContext(device, kAttributes)) {
            if (auto mix = OpenMix())
                return std::make_unique<Speakers>(std::move(mix), output);
            alcDestroyContext(output);
        }
        alcCloseDevice(device);
    }
    return std::make_unique<AudioDevice>();
}

} // namespace orlivane
