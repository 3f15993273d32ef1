#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/voice.h"

namespace platform {

// Where the mix goes: the sound card, or a loopback that tests listen to. One can be open at a time, and it
// must outlive its voices.
class SoundDevice final {
public:
    static constexpr int kLoopbackSampleRate = 44100;

    // Both give null when there is no such device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenLoopback();

    struct Connection;
    explicit SoundDevice(std::unique_ptr<Connection> opened);
    ~SoundDevice();

    // Null when the file can't be decoded.
    std::unique_ptr<Voice> NewVoice(const std::string& file, double fromSeconds);
    // Loopback only: mixes the next `seconds` into mono samples from -1 to 1.
    std::vector<float> Listen(double seconds);

private:
    std::unique_ptr<Connection> connection;
    std::map<std::string, SoundBuffer> shortSounds;
};

}  // namespace platform
