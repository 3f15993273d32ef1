/*
 * Opens an OpenAL device, either the speakers or a loopback whose mix is read back as samples, and
 * hands out voices on it. Both ways of opening go through one routine that returns null on
 * failure. Short sounds are decoded on first use and shared by later voices, while long ones each
 * get a reader of their own.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

// Sounds up to this long are decoded once and kept; longer ones are streamed.
constexpr double kShortSoundSeconds = 2.5;

}  // namespace

struct SoundDevice::Connection {
    ~Connection() {
        // The order matters: a context must not be current when it is destroyed, and must be gone
        // before its device is closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    static std::unique_ptr<SoundDevice> To(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto connection = std::make_unique<Connection>();
        connection->device = device;
        connection->context = alcCreateContext(device, attributes);
        // On failure the connection's destructor closes the device and any context made.
        if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
        return std::make_unique<SoundDevice>(std::move(connection));
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    // The game's sound is flat; simulated ears would only dull it on headphones.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    // A null name asks for the system's default device.
    return Connection::To(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // The library would otherwise go looking for sound servers, which the loopback does not need.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Pairs of key and value, ended by 0. One float per frame is the layout that Listen's buffer
    // relies on.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackSampleRate,
                                 0};
    return Connection::To(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {}

// Defined here because the owned Connection is incomplete in the header.
SoundDevice::~SoundDevice() = default;

std::unique_ptr<Voice> SoundDevice::NewVoice(const std::string& file, double fromSeconds) {
    if (!shortSounds.contains(file)) {
        std::unique_ptr<VorbisReader> reader = VorbisReader::Open(file);
        if (!reader) return nullptr;
        if (reader->Seconds() > kShortSoundSeconds) return Voice::Streamed(std::move(reader), fromSeconds);
        // The entry is made only once the file has opened, since its presence means the sound is
        // decoded. The read limit covers the whole sound, as longer ones have already left above.
        shortSounds[file].Fill(reader->Read(kShortSoundSeconds), *reader);
    }
    return Voice::Whole(shortSounds[file], fromSeconds);
}

std::vector<float> SoundDevice::Listen(double seconds) {
    // At 44,100 Hz, half a second is 22,050 samples. Each call renders on from where the last one
    // ended.
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * kLoopbackSampleRate)));
    alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

}  // namespace platform
