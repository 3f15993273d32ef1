/*
 * Cross-fades a set of sound loops: PlayOther gives each loop a fade towards its own volume or
 * silence, and Update carries the fades on and stops the loops that end up silent.
 */
#include "storyscene/ambience/story_ambient_sfx.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"

namespace zarvo {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kInaudibleVolume = 0.05f;

}  // namespace

REGISTER_COMPONENT(Story_AmbientSfx);

void Story_AmbientSfx::OA::Describe(platform::Schema& schema) {
    schema.Field("Source", Source);
    schema.Field("Type", Type);
    schema.Field("TargetVolume", TargetVolume);
}

void Story_AmbientSfx::Describe(platform::Schema& schema) {
    schema.Field("Others", Others);
}

void Story_AmbientSfx::PlayOther(OtherType type) {
    for (OA& loop : Others) {
        loop.Source->Play();
        // Starting from the present volume keeps the sound from jumping when a fade is cut short
        // by another.
        loop.fade.Start(loop.Source->Volume(), loop.Type == type ? loop.TargetVolume : 0, kFadeSeconds);
    }
}

void Story_AmbientSfx::Update() {
    for (OA& loop : Others) {
        if (!loop.fade.IsRunning()) continue;
        loop.Source->SetVolume(loop.fade.Advance());
        // Checked only on the step that ends the fade, so a loop that is just fading in from
        // silence isn't stopped.
        if (!loop.fade.IsRunning() && loop.Source->Volume() < kInaudibleVolume) loop.Source->Stop();
    }
}

}  // namespace zarvo
