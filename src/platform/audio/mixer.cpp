/*
 * Keeps the list of sounds in play and moves them on by one fixed step at a time. Start adds a
 * track; Step gives it a voice if there is a device, passes on its current controls and advances
 * its time. The clock in Playback decides when a sound ends, not the device, so a track without a
 * voice runs its full length in silence. Levels are kept in decibels and turned into gain at each
 * step.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/audio/sound_device.h"
#include "platform/core/log.h"
#include "platform/core/per_game.h"
#include "platform/core/time.h"

namespace platform {
namespace {

// The groups in the order of MixerGroup, then Master.
constexpr std::array<std::string_view, 4> kLevelNames = {"MusicVol", "DialogueVol", "EnvironmentVol",
                                                         "MasterVol"};
// Matched by index with the first three names above; Master has no second name.
constexpr std::array<std::string_view, 3> kOtherLevelNames = {"musicVol", "dialogVol", "otherVol"};
constexpr float kMinPitch = 0.01f;
// The device runs a little behind the steps, so a sound that has ended is given this long to ring out.
constexpr double kRingOutSeconds = 0.3;

struct Track {
    std::shared_ptr<Playback> playback;
    std::unique_ptr<Voice> voice{};
    // Set on the first step even if no voice was had, so a file that cannot be opened is not tried
    // again at every step.
    bool hasBegun = false;
    double ringOutSeconds = 0;
};

struct Desk {
    // Indexed by MixerGroup, with Master last.
    std::array<float, kLevelNames.size()> decibels{};
    float listenerVolume = 1;
    std::unique_ptr<SoundDevice> device;
    std::vector<Track> tracks;  // After the device, which must outlive their voices.
};

Desk& TheDesk() {
    return PerGame<Desk>();
}

float* FindLevel(std::string_view name) {
    for (size_t i = 0; i < kLevelNames.size(); ++i) {
        if (name == kLevelNames[i] || (i < kOtherLevelNames.size() && name == kOtherLevelNames[i]))
            return &TheDesk().decibels[i];
    }
    Log("The mixer has no level named {}", name);
    return nullptr;
}

float ToGain(float decibels) {
    // -20 dB gives 0.1. The floor gives exactly 0, where the formula would still leave 0.0001.
    return decibels <= Mixer::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

Voice::Controls ControlsOf(const Playback& playback) {
    const Desk& desk = TheDesk();
    const float groupGain = ToGain(desk.decibels[static_cast<size_t>(playback.group)]);
    // The gains multiply: volume 0.5 in a group at -20 dB, with Master at 0 dB and the listener at
    // 1, comes to 0.05.
    return {.gain = playback.volume * groupGain * ToGain(desk.decibels.back()) * desk.listenerVolume,
            .pitch = std::max(playback.pitch, kMinPitch),
            .loop = playback.loop};
}

// A voice is taken at the end of the step, so that whatever was set after `Play` holds from the first sample.
void Advance(Track& track) {
    Playback& playback = *track.playback;
    SoundDevice* device = TheDesk().device.get();
    if (!track.hasBegun && device) track.voice = device->NewVoice(playback.clip.File(), playback.time);
    track.hasBegun = true;
    if (track.voice) track.voice->Update(ControlsOf(playback));

    const double length = playback.clip.Length();
    // Pitch changes speed as well, so at pitch 2 a clip of 4 s ends after 2 s. The lower bound
    // keeps time moving, so that a sound at pitch 0 still ends.
    playback.time += Time::kStepSeconds * std::max(playback.pitch, kMinPitch);
    if (playback.time < length) return;
    // An empty or damaged clip has length 0; it ends even when looped, as fmod by 0 gives no
    // number.
    if (playback.loop && length > 0) {
        playback.time = std::fmod(playback.time, length);
    } else {
        playback.isPlaying = false;
        track.ringOutSeconds = track.voice ? kRingOutSeconds : 0;
    }
}

}  // namespace

bool Mixer::SetLevel(std::string_view name, float decibels) {
    float* level = FindLevel(name);
    if (level) *level = decibels;
    return level != nullptr;
}

float Mixer::Level(std::string_view name) {
    const float* level = FindLevel(name);
    return level ? *level : 0;
}

void Mixer::SetListenerVolume(float volume) {
    TheDesk().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::ListenerVolume() {
    return TheDesk().listenerVolume;
}

void Mixer::Play(const AudioClip& clip, float volume, float pitch, MixerGroup group) {
    if (clip) Start({.clip = clip, .group = group, .volume = volume, .pitch = pitch});
}

std::shared_ptr<Playback> Mixer::Start(Playback playback) {
    // The track shares ownership, so the sound plays on if the caller drops the pointer. No voice
    // is taken before the next Step.
    TheDesk().tracks.push_back({std::make_shared<Playback>(std::move(playback))});
    return TheDesk().tracks.back().playback;
}

void Mixer::Open(Output output) {
    Desk& desk = TheDesk();
    // Voices go before their device does. Resetting the tracks also makes each one still playing
    // take a voice from the new device, at the time it has reached.
    for (Track& track : desk.tracks) track = {track.playback};
    desk.device.reset();
    if (output == Output::Silence) return;
    desk.device = output == Output::Speakers ? SoundDevice::OpenSpeakers() : SoundDevice::OpenLoopback();
    if (!desk.device) Log("There is no sound device: the game plays silently");
}

void Mixer::Step() {
    for (Track& track : TheDesk().tracks) {
        if (track.playback->isPlaying) {
            Advance(track);
        } else {
            // A playback stopped by its owner has no ring-out time, so it is removed in this same
            // step; one that reached its end stays for about 18 more.
            track.ringOutSeconds -= Time::kStepSeconds;
        }
    }
    std::erase_if(TheDesk().tracks,
                  [](const Track& track) { return !track.playback->isPlaying && track.ringOutSeconds <= 0; });
}

std::vector<float> Mixer::Listen(double seconds) {
    return TheDesk().device ? TheDesk().device->Listen(seconds) : std::vector<float>();
}

}  // namespace platform
