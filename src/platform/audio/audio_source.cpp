/*
 * Plays one main clip and any number of one-shots for a node. Each sound is a Playback shared with
 * the mixer: the source writes its controls, while the mixer moves its time on and clears
 * `isPlaying` at the end. Setters store the value and push it to whatever is playing, so they work
 * before and during play. A pause is a stop that remembers the position for the next Play.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace platform {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("volume", volume);
    schema.Field("pitch", pitch);
    schema.Field("loop", loop);
    schema.Field("playOnEnable", playOnEnable);
    schema.Field("group", group);
    schema.Action("Play", [this] { Play(); });
    schema.Action("PlayOneShot", [this](AudioClip shot) { PlayOneShot(shot); });
    schema.Action("Pause", [this] { Pause(); });
    schema.Action("Resume", [this] { Resume(); });
    schema.Action("Stop", [this] { Stop(); });
    schema.Action("SetVolume", [this](float value) { SetVolume(value); });
    schema.Action("SetPitch", [this](float value) { SetPitch(value); });
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    // Ends the previous playing, so that the clip restarts and does not overlap itself.
    StopClip();
    isPaused = false;
    // The start time is used up here: after SetTime(2), the first Play begins at 2 s and the next
    // at 0.
    playback = Mixer::Start({.clip = clip, .time = std::exchange(startTime, 0.0f)});
    ApplyControls();
}

void AudioSource::Play(const AudioClip& newClip) {
    SetClip(newClip);
    Play();
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    // Finished shots are dropped here, which keeps the list from growing with every shot.
    std::erase_if(oneShots, [](const OneShot& old) { return !old.playback->isPlaying; });
    oneShots.push_back({Mixer::Start({.clip = shot}), volumeScale});
    ApplyControls();
}

void AudioSource::Pause() {
    if (!IsClipPlaying()) return;
    // Read before StopClip, after which Time would return the old start time.
    startTime = Time();
    isPaused = true;
    StopClip();
}

void AudioSource::Resume() {
    if (isPaused) Play();
}

void AudioSource::Stop() {
    StopClip();
    // The mixer holds these playbacks too, so clearing the list alone would leave them sounding.
    for (const OneShot& shot : oneShots) shot.playback->isPlaying = false;
    oneShots.clear();
    startTime = 0;
    isPaused = false;
}

bool AudioSource::IsPlaying() const {
    return IsClipPlaying() ||
           std::ranges::any_of(oneShots, [](const OneShot& shot) { return shot.playback->isPlaying; });
}

void AudioSource::SetClip(const AudioClip& newClip) {
    // Setting the same clip again neither interrupts it nor loses a paused position.
    if (newClip == clip) return;
    StopClip();
    clip = newClip;
    startTime = 0;
    isPaused = false;
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    ApplyControls();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = newPitch;
    ApplyControls();
}

void AudioSource::SetLoop(bool newLoop) {
    loop = newLoop;
    ApplyControls();
}

void AudioSource::SetGroup(MixerGroup newGroup) {
    group = newGroup;
    ApplyControls();
}

float AudioSource::Time() const {
    return IsClipPlaying() ? static_cast<float>(playback->time) : startTime;
}

void AudioSource::SetTime(float seconds) {
    startTime = std::clamp(seconds, 0.0f, clip.Length());
    // A playing clip is restarted to jump to the new time; otherwise the time waits for the next
    // Play or Resume.
    if (IsClipPlaying()) Play();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // This also forgets a pause, so Resume does nothing after the node is shown again.
    Stop();
}

// Not IsActive: a neighbour may play this source from its OnEnable, before the source has had its own.
bool AudioSource::CanPlay() const {
    return IsEnabled() && GetNode().IsShownInTree();
}

bool AudioSource::IsClipPlaying() const {
    return playback && playback->isPlaying;
}

void AudioSource::StopClip() {
    if (playback) playback->isPlaying = false;
    playback.reset();
}

void AudioSource::ApplyControls() {
    const auto apply = [this](Playback& target, float volumeScale) {
        target.volume = volume * volumeScale;
        target.pitch = pitch;
        target.group = group;
    };
    if (playback) {
        apply(*playback, 1);
        // One-shots are left out, as a looping one would never end.
        playback->loop = loop;
    }
    for (const OneShot& shot : oneShots) apply(*shot.playback, shot.volumeScale);
}

}  // namespace platform
