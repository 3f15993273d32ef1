#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/component.h"

namespace platform {

// A node's sound. It stops when the node is hidden or destroyed, and plays on while the time scale is 0.
class AudioSource final : public Component {
public:
    ~AudioSource() override { Stop(); }

    void Describe(Schema& schema) override;

    // From the start, unless it is paused or a time was set. Does nothing without a clip, or while hidden.
    void Play();
    // Sets the clip and plays it.
    void Play(const AudioClip& newClip);
    // Plays a clip once on top of whatever else the source plays.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    void Pause();
    // Goes on after `Pause`, and otherwise does nothing.
    void Resume();
    void Stop();
    // True also while a one-shot plays.
    bool IsPlaying() const;

    const AudioClip& Clip() const { return clip; }
    // Another clip stops the one that is playing.
    void SetClip(const AudioClip& newClip);
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    bool Loop() const { return loop; }
    void SetLoop(bool newLoop);
    MixerGroup Group() const { return group; }
    void SetGroup(MixerGroup newGroup);
    bool PlayOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool play) { playOnEnable = play; }
    // Seconds into the clip; 0 once it has stopped.
    float Time() const;
    void SetTime(float seconds);

private:
    struct OneShot {
        std::shared_ptr<Playback> playback;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool CanPlay() const;
    bool IsClipPlaying() const;
    void StopClip();
    void ApplyControls();

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    MixerGroup group = MixerGroup::Environment;

    std::shared_ptr<Playback> playback;
    std::vector<OneShot> oneShots;
    float startTime = 0;
    bool isPaused = false;
};

}  // namespace platform
