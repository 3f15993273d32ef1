/*
 * Moves a needle between -1 and 1 that the player must keep near the middle. Update adds the drift
 * and then takes off the push of the held button. Both go through SetBalance, which also picks the
 * side of the drift and raises OnFailed. Deactivate only hides the panel, so Activate resets the
 * state for the next move.
 */
#include "ride/stunts/move_balance_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "ride/bikes/bike.h"
#include "ride/riders/normal_hero_controller.h"
#include "ride/runs/normal_game_play.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(MoveBalancePanel);

namespace {

constexpr float kFallsBeyond = 0.75f;
constexpr float kNeedleDegrees = 90;
constexpr float kMetresAboveBike = 1.5f;

}  // namespace

void MoveBalancePanel::Describe(Schema& schema) {
    schema.Field("handTransform", handTransform);
    schema.Field("failSound", failSound);
    schema.Field("minHitForce", minHitForce);
    schema.Field("maxHitForce", maxHitForce);
    schema.Field("hitDuration", hitDuration);
    schema.Field("minForce", minForce);
    schema.Field("maxForce", maxForce);
    schema.Field("increaseForce", increaseForce);
}

void MoveBalancePanel::Activate() {
    userInput = UserAction::None;
    SetBalance(0);
    force = minForce;
    // Must follow SetBalance(0), which sets the direction to -1 and would undo the draw.
    direction = Random::Value() > 0.5f ? 1 : -1;
    isInitialized = false;
    GetNode().Show();
}

void MoveBalancePanel::Deactivate() {
    GetNode().Hide();
}

void MoveBalancePanel::Press(UserAction button) {
    isInitialized = true;
    userInput = button;
    hitTime = 0;
}

void MoveBalancePanel::Release(UserAction button) {
    // If the other button has since taken over, letting go of the first changes nothing.
    if (userInput == button) userInput = UserAction::None;
}

void MoveBalancePanel::Update() {
    const float seconds = Time::Delta();
    if (seconds == 0) return;
    SetBalance(balance + seconds * direction * force);
    // With the default values the drift grows from 0.2 to 1 in 8 seconds, unless the needle
    // changes sides.
    if (isInitialized) force = std::min(force + increaseForce * seconds, maxForce);
    // The drift may just have raised OnFailed and a listener closed the panel; a push now could
    // raise it again.
    if (userInput == UserAction::None || !IsActive()) return;

    hitTime += seconds;
    // By default 0.06 seconds gives 0.2, lifted to 0.6; 0.24 gives 0.8, and from 0.3 on it is 1.
    const float hitForce = std::clamp(Clamp01(hitTime / hitDuration), minHitForce, maxHitForce);
    SetBalance(balance - static_cast<float>(userInput) * hitForce * seconds);
}

void MoveBalancePanel::LateUpdate() {
    const Vector3 place = NormalGamePlay::Instance->heroController->bike->GetNode().Position();
    GetNode().SetPosition({place.x, place.y + kMetresAboveBike, GetNode().Position().z});
}

void MoveBalancePanel::SetDirection(int value) {
    // SetBalance calls this each time, so only a real change of side may reset the force.
    if (std::exchange(direction, value) != value) force = minForce;
}

void MoveBalancePanel::SetBalance(float value) {
    balance = std::clamp(value, -1.0f, 1.0f);
    SetDirection(balance > 0 ? 1 : -1);
    handTransform->SetLocalRotation(balance * kNeedleDegrees);
    // Exactly 0.75 still holds; 0.76 on either side fails.
    if (std::abs(balance) <= kFallsBeyond) return;
    Mixer::Play(failSound);
    OnFailed.Raise();
}

}  // namespace zarvo
