#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/vorbis_reader.h"

namespace platform {

// Decoded sound, handed to the open sound device.
class SoundBuffer final {
public:
    SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    void Fill(std::span<const int16_t> samples, const VorbisReader& format);
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

// One sound coming out of the open sound device, from the first `Update` until it ends or the voice is
// dropped.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    // A short sound that was decoded before. The buffer must outlive the voice.
    static std::unique_ptr<Voice> Whole(const SoundBuffer& sound, double fromSeconds);
    // A long sound, decoded a little ahead of what is heard.
    static std::unique_ptr<Voice> Streamed(std::unique_ptr<VorbisReader> sound, double fromSeconds);

    virtual ~Voice() = default;

    // To be called every step.
    virtual void Update(const Controls& controls) = 0;
};

}  // namespace platform
