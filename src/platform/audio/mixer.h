#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

// The groups under Master. Effects and ambience belong to Environment.
enum class MixerGroup { Music, Dialogue, Environment };

// One playing of a clip. Whoever started it may change it; the mixer moves it on and ends it.
struct Playback {
    AudioClip clip;
    MixerGroup group = MixerGroup::Environment;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double time = 0;
    bool isPlaying = true;
};

// Mixes all that plays. Playbacks follow the unscaled step clock and the sound device follows them, so the
// game behaves the same with a sound card, without one, and at any speed.
class Mixer final {
public:
    enum class Output { Silence, Speakers, Loopback };

    // A level at or below this is silence.
    static constexpr float kSilentDecibels = -80;

    // `name` is "MasterVol", "MusicVol", "DialogueVol" or "EnvironmentVol"; all start at 0 dB. The last three
    // also answer to "musicVol", "dialogVol" and "otherVol". Another name gives a warning and false.
    static bool SetLevel(std::string_view name, float decibels);
    static float Level(std::string_view name);
    // From 0 to 1, over everything.
    static void SetListenerVolume(float volume);
    static float ListenerVolume();

    // Plays a clip to its end, whatever is hidden or loaded meanwhile: for interface sounds.
    static void Play(const AudioClip& clip, float volume = 1, float pitch = 1,
                     MixerGroup group = MixerGroup::Environment);
    static std::shared_ptr<Playback> Start(Playback playback);

    // For the app. Until an output is opened, and when that fails, nothing is heard or decoded.
    static void Open(Output output);
    static void Step();
    // For tests, with the loopback output: the next stretch of the mix, as mono samples at 44,100 Hz.
    static std::vector<float> Listen(double seconds);
};

}  // namespace platform
