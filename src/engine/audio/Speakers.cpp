#include "engine/audio/Speakers.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFile.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>
#include <optional>

namespace orlivane {

namespace {

constexpr float kLongestDecodedSeconds = 8;
/// Two seconds in all are queued, which outlasts a scene load.
constexpr int kStreamBuffers = 16;
constexpr int kStreamBuffersPerSecond = 8;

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
    Channel() { alGenSources(1, &mSource); }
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
        alSourcef(mSource, AL_GAIN, tone.volume);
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

    ALuint mSource = 0;
    std::optional<SoundFile> mStream;
    std::array<ALuint, kStreamBuffers> mBuffers{};
    std::vector<ALuint> mSpare;
    bool mLoop = false;
};

class Speakers final : public AudioDevice {
public:
    explicit Speakers(ALCcontext* context) : mContext(context) { alcMakeContextCurrent(context); }
    Speakers(const Speakers&) = delete;

    ~Speakers() override {
        mChannels.clear();
        for (const auto& [clip, buffer] : mDecoded)
            alDeleteBuffers(1, &buffer);
        ALCdevice* device = alcGetContextsDevice(mContext);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
        alcCloseDevice(device);
    }

    Voice Start(const SoundClip& clip, Tone tone, float fromSeconds) override {
        Channel& channel = mChannels[++mLastVoice];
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

    /// This also rests the thread that mixes.
    void SetPaused(bool paused) override {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(alcGetContextsDevice(mContext));
    }

    void Update() override {
        for (auto channel = mChannels.begin(); channel != mChannels.end();)
            channel = channel->second.Update() ? std::next(channel) : mChannels.erase(channel);
    }

private:
    ALuint Decoded(const SoundClip& clip) {
        ALuint& buffer = mDecoded[&clip];
        if (buffer == 0) {
            SoundFile file(clip.File());
            alGenBuffers(1, &buffer);
            Fill(buffer, file, file.Frames(), /*loop=*/false);
        }
        return buffer;
    }

    ALCcontext* mContext;
    std::map<const SoundClip*, ALuint> mDecoded;
    std::map<Voice, Channel> mChannels;
    Voice mLastVoice = 0;
};

} // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
    const Hush hush;
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        // The sounds are mixed already, and are not to be placed around the listener's head. Copies of one
        // effect that start in the same frame add up past full scale in a big cascade; the limiter keeps that
        // from clipping, which the library would otherwise leave to a device that takes floating point.
        constexpr ALCint kAttributes[]{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        if (ALCcontext* context = alcCreateContext(device, kAttributes))
            return std::make_unique<Speakers>(context);
        alcCloseDevice(device);
    }
    return std::make_unique<AudioDevice>();
}

} // namespace orlivane
