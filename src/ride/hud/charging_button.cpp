/*
 * Fills a charge while the button is held and drains it while it is not, and tells listeners
 * through OnPressed and OnRelease. A full charge forces a release and locks the button until the
 * charge is back at zero.
 */
#include "ride/hud/charging_button.h"

#include "economy/store/store_items.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(ChargingButton);

namespace {

constexpr float kSecondsHeldAtAStand = 0.5f;
constexpr float kSirenSeconds = 30;
constexpr float kSirenRecoverySeconds = 20;

}  // namespace

void ChargingButton::Describe(Schema& schema) {
    schema.Field("backButton", backButton);
    schema.Field("enabledOverlay", enabledOverlay);
    schema.Field("type", type);
    schema.Action("BrakeButton_Hold", [this] { BrakeButton_Hold(); });
    schema.Action("BrakeButton_Release", [this] { BrakeButton_Release(); });
}

void ChargingButton::Reset(const BikeInfo& bikeInfo) {
    const bool isBrake = type == ChargingButtonType::Brake;
    brakeDuration = isBrake ? bikeInfo.GetBrakeDuration() + kSecondsHeldAtAStand : kSirenSeconds;
    brakeAvailablityTime = isBrake ? bikeInfo.GetBrakeAvailabilityDuration() : kSirenRecoverySeconds;
}

void ChargingButton::BrakeButton_Hold() {
    if (!backButton->IsInteractable()) return;
    isBraking = true;
    OnPressed.Raise();
}

void ChargingButton::BrakeButton_Release() {
    isBraking = false;
    // Raised even if nothing was held, so a listener may hear a release twice in a row.
    OnRelease.Raise();
}

void ChargingButton::Update() {
    // The siren fills in 30 s and drains in 20: held for 15 s it stands at 0.5, and 10 s after
    // release at 0. The clamp lands exactly on 0 and 1, which the comparisons below need.
    brakeAmount = Clamp01(brakeAmount + Time::Delta() / (isBraking ? brakeDuration : -brakeAvailablityTime));
    if (isBraking && brakeAmount == 1) {
        SetExhausted(true);
        BrakeButton_Release();
    } else if (isExhausted && brakeAmount == 0) {
        SetExhausted(false);
    }
    enabledOverlay->SetFill(brakeAmount);
    if (type == ChargingButtonType::Brake)
        enabledOverlay->SetColor(enabledOverlay->GetColor().WithAlpha(brakeAmount));
}

void ChargingButton::SetIsInteractable(bool value) {
    isInteractable = value;
    // Applies the lock again, so that allowing the button does not wake it while it recovers.
    SetExhausted(isExhausted);
}

void ChargingButton::SetExhausted(bool value) {
    isExhausted = value;
    backButton->SetInteractable(isInteractable && !isExhausted);
}

}  // namespace zarvo
