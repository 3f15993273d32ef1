#pragma once

#include "ride/riders/hero_controller.h"

namespace platform {
class Animator;
}

namespace zarvo {

class Donkey;
class HeroDresser;

// The courier on foot. He jumps on to a donkey that he runs into, and brings down the thief with a touch.
class RunnerHeroController final : public HeroController {
public:
    void Describe(platform::Schema& schema) override;

    float StartX() const override;
    float EndX() const override;
    platform::Node& HeadTransform() const override { return *headTransform; }
    platform::Vector3 CameraFollowPosition() const override;
    float CurrentSpeed() const override;
    float ChaserSpeed() const override { return normalSpeed; }

    void GoFast() { SetGoingFast(true); }
    void GoSlow() { SetGoingFast(false); }
    void Horn() const;
    bool IsGoingFast() const { return isGoingFast; }
    bool IsJumping() const { return isJumping; }

    // Holds him in mid-stride, or lets him run on.
    void SetFrozen(bool isFrozen);

    platform::Ref<HeroDresser> heroDresser;
    float normalSpeed = 7;
    float fastSpeed = 9;

private:
    void Update() override;
    void Crashed(Obstacle* obstacle) override;
    void CoinTaken(int value) override;

    void SetGoingFast(bool value);
    bool MeetTheRoad();
    void JumpOn(Donkey& donkey);
    float ContinueJump();

    platform::Ref<platform::Node> headTransform;
    platform::Ref<platform::Animator> myAnimator;
    platform::AudioClip jumpSound;
    platform::AudioClip crashSound;
    float JumpDuration = 0.5f;
    float jumpBreakPercent = 0;

    bool isGoingFast = false;
    bool isJumping = false;
    platform::Ref<Donkey> currentDonkey;
    float jumpTime = 0;
    float jumpStartX = 0;
    float jumpDestinationX = 0;
};

}  // namespace zarvo
