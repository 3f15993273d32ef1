#pragma once

#include "platform/core/component.h"

namespace platform {
class Slider;
class Text;
class VideoClip;
class VideoPlayer;
}  // namespace platform

namespace zarvo {

// The screen on which a house advert's film plays, with the game's own music and noise silenced.
class AdvertFilm final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // `whenEnded` hears whether the film was watched to its end.
    void Play(const platform::VideoClip& film, platform::Callback<bool> whenEnded);

private:
    void Update() override;
    void End(bool isCompleted);

    platform::Ref<platform::VideoPlayer> player;
    platform::Ref<platform::Slider> progress;
    platform::Ref<platform::Text> secondsLeftText;

    platform::Callback<bool> ended;
    float musicDecibels = 0;
    float environmentDecibels = 0;
};

}  // namespace zarvo
