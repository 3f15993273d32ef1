#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace zarvo {

struct BikeInfo;

enum class ChargingButtonType { Brake, SirenAlarm };

// Limits how long the brake is held or the siren sounds. Once used up, the button rests until it has fully
// recovered.
class ChargingButton final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void BrakeButton_Hold();
    void BrakeButton_Release();

    // Takes the durations of its type; the brake's are those of the bike.
    void Reset(const BikeInfo& bikeInfo);
    void SetIsInteractable(bool value);

    bool IsBraking() const { return isBraking; }
    float SecondsLeft() const { return (1 - brakeAmount) * brakeDuration; }
    float BrakeAmount() const { return brakeAmount; }

    platform::Event<> OnPressed;
    platform::Event<> OnRelease;

private:
    void Update() override;
    void SetExhausted(bool value);

    platform::Ref<platform::Button> backButton;
    platform::Ref<platform::Image> enabledOverlay;
    ChargingButtonType type = ChargingButtonType::Brake;

    float brakeDuration = 1;
    float brakeAvailablityTime = 1;
    float brakeAmount = 0;  // the share of the charge that is used
    bool isBraking = false;
    bool isExhausted = false;
    bool isInteractable = true;
};

}  // namespace zarvo
