/*
 * Sends one obstacle from its list each time duration seconds have passed, to a random lane beyond
 * the right edge of the view. Start hides them all, and Update then goes round the list.
 */
#include "world/streets/obstacles_manager.h"

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "world/environment.h"
#include "world/obstacle.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(ObstaclesManager);

constexpr float kMetresBeyondView = 5;

void ObstaclesManager::Describe(Schema& schema) {
    schema.Field("obstacles", obstacles);
    schema.Field("duration", duration);
}

void ObstaclesManager::Start() {
    for (const auto& obstacle : obstacles) obstacle->Deactivate();
}

void ObstaclesManager::Update() {
    time += Time::Delta();
    if (time < duration || obstacles.empty()) return;
    time = 0;
    // Advanced before use, so three obstacles come in the order 1, 2, 0.
    index = (index + 1) % obstacles.size();
    const Environment& road = *Environment::Instance;
    obstacles[index]->Activate(road.View().Right() + kMetresBeyondView, Random::Range(0, road.LaneCount()));
}

}  // namespace zarvo
