/*
 * Keeps being alive apart from moving: StartMoving sets only the second, while activation sets
 * both and Crash clears both.
 */
#pragma once

#include "platform/audio/audio_clip.h"
#include "world/environment_object.h"

namespace platform {
class Animator;
}

namespace zarvo {

class Bike;
class HeroLaneManager;

// The thief, riding off on the player's own bike.
class BikeThief final : public EnvironmentObject {
public:
    void Describe(platform::Schema& schema) override;

    void SetBike(Bike& stolen);
    void SetDefaultLane(int defaultLane);
    void StartMoving() { isMoving = true; }
    void Crash();
    bool IsAlive() const { return isAlive; }

private:
    void Update() override;
    void Activated() override;

    platform::Ref<platform::Animator> thiefAnimator;
    platform::Ref<HeroLaneManager> laneManager;
    platform::AudioClip crashSound;
    float speed = 0;

    // Must be set before he moves, as Update turns its wheels and Crash passes the crash on to it.
    platform::Ref<Bike> bike;
    bool isAlive = false;
    bool isMoving = false;
};

}  // namespace zarvo
