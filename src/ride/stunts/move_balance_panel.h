#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace zarvo {

// The needle over the bike during a stunt move. It drifts away from the middle, faster and faster, and the
// two ride buttons push it back.
class MoveBalancePanel final : public platform::Component {
public:
    enum class UserAction { Brake = -1, None, Accelerate };

    void Describe(platform::Schema& schema) override;

    void Activate();
    void Deactivate();

    void AccelerateOn() { Press(UserAction::Accelerate); }
    void AccelerateOff() { Release(UserAction::Accelerate); }
    void BrakeOn() { Press(UserAction::Brake); }
    void BrakeOff() { Release(UserAction::Brake); }

    // From -1 (right) to 1 (left).
    float Balance() const { return balance; }
    void SetBalance(float value);

    // The side to which the needle drifts, 1 or -1. A turn starts the drift slow again.
    int Direction() const { return direction; }
    void SetDirection(int value);

    platform::Event<> OnFailed;

private:
    void Update() override;
    void LateUpdate() override;
    void Press(UserAction button);
    void Release(UserAction button);

    platform::Ref<platform::Node> handTransform;
    platform::AudioClip failSound;
    float minHitForce = 0.6f;
    float maxHitForce = 1;
    float hitDuration = 0.3f;
    float minForce = 0.2f;
    float maxForce = 1;
    float increaseForce = 0.1f;

    UserAction userInput = UserAction::None;
    bool isInitialized = false;  // the drift grows only once the player has joined in
    float hitTime = 0;
    float force = 0;
    float balance = 0;
    int direction = 1;
};

}  // namespace zarvo
