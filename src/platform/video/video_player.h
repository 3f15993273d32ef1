#pragma once

#include <memory>

#include "platform/audio/mixer.h"
#include "platform/content/call_list.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/video/video_clip.h"

namespace platform {

class Graphic;

// Plays a film, with its sound, on an Image or Sprite. It follows the unscaled step clock, and stops when it
// is hidden or disabled.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Describe(Schema& schema) override;

    const VideoClip& Clip() const { return clip; }
    // Stops the film that is playing.
    void SetClip(const VideoClip& newClip);
    // Of the clip, and how much of it has played, in seconds.
    float Length() const { return clip.Length(); }
    float Time() const;

    // `OnPrepared` follows in the player's next step. It may be asked for just before the player is shown.
    void Prepare();
    bool IsPrepared() const { return state == State::Prepared || state == State::Playing; }
    // From the start; it prepares first when that has not been done.
    void Play();
    bool IsPlaying() const { return state == State::Playing; }
    // Also forgets the preparation. `OnFinished` is not raised.
    void Stop();

    Event<> OnPrepared;
    // With the index of each new frame.
    Event<int> OnFrameReady;
    Event<> OnFinished;

    // For the app, before it draws. Frames are decoded only here, so a run that nobody sees decodes none.
    static void ShowCurrentFrames();

private:
    enum class State { Stopped, Preparing, Prepared, Playing };
    class Projector;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void FinishPreparing();
    void Advance();
    void ShowCurrentFrame();

    VideoClip clip;
    Ref<Graphic> screen;
    float volume = 1;
    MixerGroup group = MixerGroup::Music;
    bool playOnEnable = false;
    CallList onFinished;

    State state = State::Stopped;
    bool playWhenPrepared = false;
    int stepsPlayed = 0;
    int frame = -1;
    std::shared_ptr<Playback> sound;
    std::unique_ptr<Projector> projector;
};

}  // namespace platform
