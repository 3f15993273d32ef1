/*
 * Plays a film on its own screen while two mixer levels are silenced. Play stores the callback and
 * both levels before it shows the node; Update keeps the progress bar and countdown current; End
 * hides the node, restores the levels and reports the outcome. Each Play needs its End before the
 * next, because Play takes the current levels as the ones to restore.
 */
#include "services/adverts/house/advert_film.h"

#include <cmath>

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"

namespace zarvo {
namespace {

using platform::Mixer;

constexpr std::string_view kMusicLevel = "MusicVol";
constexpr std::string_view kEnvironmentLevel = "EnvironmentVol";

// Gives the level as it was.
float Silence(std::string_view level) {
    const float decibels = Mixer::Level(level);
    Mixer::SetLevel(level, Mixer::kSilentDecibels);
    return decibels;
}

}  // namespace

REGISTER_COMPONENT(AdvertFilm);

void AdvertFilm::Describe(platform::Schema& schema) {
    schema.Field("player", player);
    schema.Field("progress", progress);
    schema.Field("secondsLeftText", secondsLeftText);
    schema.Action("FilmFinished", [this] { End(true); });
    schema.Action("CloseButton_Click", [this] { End(false); });
}

void AdvertFilm::Play(const platform::VideoClip& film, platform::Callback<bool> whenEnded) {
    ended = std::move(whenEnded);
    musicDecibels = Silence(kMusicLevel);
    environmentDecibels = Silence(kEnvironmentLevel);
    GetNode().Show();
    player->SetClip(film);
    player->Play();
    // Fills the bar and countdown at once, so they do not show the previous film's values until
    // the next frame.
    Update();
}

void AdvertFilm::Update() {
    progress->SetValue(player->Time() / player->Length());
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only at the very end.
    secondsLeftText->SetText(std::to_string(std::lround(std::ceil(player->Length() - player->Time()))));
}

void AdvertFilm::End(bool isCompleted) {
    // A shown node marks a film in progress, so a second End, such as a close after the finish, is
    // dropped.
    if (!GetNode().IsShown()) return;
    GetNode().Hide();
    Mixer::SetLevel(kMusicLevel, musicDecibels);
    Mixer::SetLevel(kEnvironmentLevel, environmentDecibels);
    // The callback is taken out before it runs, so it may call Play again without its new callback
    // being cleared.
    std::exchange(ended, nullptr)(isCompleted);
}

}  // namespace zarvo
