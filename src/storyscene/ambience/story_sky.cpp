/*
 * Runs a timed sky cycle: StartCycle scatters the clouds, triggers the animation and sets a timer,
 * and Update moves the clouds until it runs out. Outside a cycle they stand still.
 */
#include "storyscene/ambience/story_sky.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace zarvo {
namespace {

constexpr float kCycleSeconds = 4.5f;

float DrawFrom(platform::Vector2 range) {
    return platform::Random::Range(range.x, range.y);
}

}  // namespace

REGISTER_COMPONENT(Story_Sky);

void Story_Sky::Describe(platform::Schema& schema) {
    schema.Field("Clouds", Clouds);
    schema.Field("SkyAnimator", SkyAnimator);
    schema.Field("LimitX", LimitX);
    schema.Field("LimitY", LimitY);
    schema.Field("Speeds", Speeds);
}

void Story_Sky::StartCycle(platform::Callback<> end) {
    isCycling = true;
    // PlaceCloud writes into CloudSpeeds by index, so the size must be right first.
    CloudSpeeds.resize(Clouds.size());
    for (size_t index = 0; index < Clouds.size(); ++index) PlaceCloud(index, DrawFrom(LimitX));
    SkyAnimator->SetTrigger("Change");
    Invoke(kCycleSeconds, [this, end] {
        // Cleared before the callback, so that end finds IsCycling false and a cycle it starts
        // isn't cut off.
        isCycling = false;
        end();
    });
}

void Story_Sky::PlaceCloud(size_t index, float x) {
    Clouds[index]->SetLocalX(x);
    Clouds[index]->SetLocalY(DrawFrom(LimitY));
    CloudSpeeds[index] = DrawFrom(Speeds);
}

void Story_Sky::Update() {
    if (!isCycling) return;
    for (size_t index = 0; index < Clouds.size(); ++index) {
        const float x = Clouds[index]->LocalPosition().x + CloudSpeeds[index] * platform::Time::Delta();
        Clouds[index]->SetLocalX(x);
        // With LimitX at [-10, 10], a cloud that gets to 10.1 starts again at -10 with a new
        // height and speed.
        if (x < LimitX.x || x > LimitX.y) PlaceCloud(index, LimitX.x);
    }
}

}  // namespace zarvo
