/*
 * Plays sounds through OpenAL, either from one buffer that was filled beforehand or from a ring of
 * small buffers that is refilled during play. The caller drives both kinds through `Update`, which
 * applies the controls and starts the channel, so nothing sounds before the first call. A streamed
 * voice needs the calls to go on, because its refilling happens there and on no thread of its own.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>

#include <array>

namespace platform {
namespace {

// Two seconds ahead: enough to play on through the loading of a scene.
constexpr double kChunkSeconds = 0.25;
constexpr int kChunkCount = 8;

// A channel of the device's mixer.
class Channel final {
public:
    Channel() { alGenSources(1, &id); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { alDeleteSources(1, &id); }

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

    bool IsSounding() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

    void SetGainAndPitch(const Voice::Controls& controls) {
        alSourcef(id, AL_GAIN, controls.gain);
        alSourcef(id, AL_PITCH, controls.pitch);
    }

    ALuint id = 0;
};

class WholeVoice final : public Voice {
public:
    WholeVoice(const SoundBuffer& sound, double fromSeconds) {
        alSourcei(channel.id, AL_BUFFER, static_cast<ALint>(sound.Id()));
        alSourcef(channel.id, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    }

    void Update(const Controls& controls) override {
        channel.SetGainAndPitch(controls);
        alSourcei(channel.id, AL_LOOPING, controls.loop);
        const int state = channel.Get(AL_SOURCE_STATE);
        // A channel that has played to its end is stopped, not initial, so a sound that doesn't
        // loop is heard once. Switching `loop` on later starts it again.
        if (state == AL_INITIAL || (state == AL_STOPPED && controls.loop)) alSourcePlay(channel.id);
    }

private:
    Channel channel;
};

class StreamedVoice final : public Voice {
public:
    StreamedVoice(std::unique_ptr<VorbisReader> sound, double fromSeconds) : reader(std::move(sound)) {
        if (fromSeconds > 0) reader->Seek(fromSeconds);
    }

    void Update(const Controls& controls) override {
        channel.SetGainAndPitch(controls);
        // Asked first: were the channel to run dry during the refill, starting it would repeat old chunks.
        const bool wasSounding = channel.IsSounding();
        // OpenAL refuses to refill a buffer that is still queued, so the heard ones are taken off
        // first.
        for (int heard = channel.Get(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
            ALuint ignored = 0;
            alSourceUnqueueBuffers(channel.id, 1, &ignored);
        }
        while (channel.Get(AL_BUFFERS_QUEUED) < kChunkCount && QueueChunk(controls.loop)) {
        }
        // Covers the first start as well as a channel that ran dry. Once a sound without a loop
        // has ended, the queue stays empty and nothing restarts.
        if (!wasSounding && channel.Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(channel.id);
    }

private:
    bool QueueChunk(bool loop) {
        std::vector<int16_t> samples = reader->Read(kChunkSeconds);
        // The chunk before the loop point may be short; the next read is empty and leads back to
        // the start. If that gives nothing either, returning false keeps the refill from spinning.
        if (samples.empty() && loop) {
            reader->Seek(0);
            samples = reader->Read(kChunkSeconds);
        }
        if (samples.empty()) return false;

        // Buffers leave the queue in the order they joined it, so with fewer than eight queued
        // this one is free. After index 7 comes 0.
        SoundBuffer& chunk = chunks[nextChunk];
        nextChunk = (nextChunk + 1) % chunks.size();
        chunk.Fill(samples, *reader);
        const ALuint id = chunk.Id();
        const int queued = channel.Get(AL_BUFFERS_QUEUED);
        alSourceQueueBuffers(channel.id, 1, &id);
        // If OpenAL did not take the buffer, the count is unchanged, and returning true would keep
        // the caller's loop going.
        return channel.Get(AL_BUFFERS_QUEUED) > queued;
    }

    std::unique_ptr<VorbisReader> reader;
    std::array<SoundBuffer, kChunkCount> chunks;
    size_t nextChunk = 0;
    Channel channel;  // After the chunks: it has to let go of them before they can be deleted.
};

}  // namespace

SoundBuffer::SoundBuffer() {
    alGenBuffers(1, &id);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id);
}

void SoundBuffer::Fill(std::span<const int16_t> samples, const VorbisReader& format) {
    alBufferData(id, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

std::unique_ptr<Voice> Voice::Whole(const SoundBuffer& sound, double fromSeconds) {
    return std::make_unique<WholeVoice>(sound, fromSeconds);
}

std::unique_ptr<Voice> Voice::Streamed(std::unique_ptr<VorbisReader> sound, double fromSeconds) {
    return std::make_unique<StreamedVoice>(std::move(sound), fromSeconds);
}

}  // namespace platform
