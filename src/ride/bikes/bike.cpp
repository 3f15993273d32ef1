/*
 * Turns riding events into animator parameters, wheel turns and paint. Wheelie and EndWheelie note
 * their times, from which IsGrounded, IsOnTheAir and RotateWheels work out how far the pose has
 * come. OnBuilt must run before the poses and SetMaterial, as it finds the animator and the
 * painted pieces.
 */
#include "ride/bikes/bike.h"

#include <cmath>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/render/graphic.h"
#include "platform/ui/box.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Bike);

namespace {

// A full turn takes 4.5 metres, as 4.5 x 80 is 360.
constexpr float kWheelDegreesPerMetre = -80;
constexpr float kLiftSeconds = 0.3f;
constexpr float kLandingSeconds = 0.5f;
constexpr float kFrontWheelSpinsOnSeconds = 0.5f;

}  // namespace

void Bike::Describe(Schema& schema) {
    schema.Field("rearWheelTransform", rearWheelTransform);
    schema.Field("frontWheelTransform", frontWheelTransform);
    schema.Field("Box", Box);
    schema.Field("rotateDir", rotateDir);
}

void Bike::OnBuilt() {
    myAnimator = GetNode().Get<Animator>();
    for (const auto& graphic : GetNode().GetAllInChildren<Graphic>()) {
        // The colour is noted before any tint, so that SetMaterial can give it back.
        if (graphic->GetNode().Tag() == "paint") paintedPieces.push_back({graphic, graphic->GetColor()});
    }
}

void Bike::DoMove(int moveNumber) {
    myAnimator->SetInteger("move", moveNumber);
}

void Bike::Wheelie() {
    isDoingWheelie = true;
    myAnimator->SetBool("wheelie", true);
    wheelieStartTime = Time::Now();
}

void Bike::EndWheelie() {
    isDoingWheelie = false;
    wheelieEndTime = Time::Now();
    myAnimator->SetBool("wheelie", false);
}

void Bike::SetBraking(bool value) {
    isBraking = value;
    myAnimator->SetBool("brake", value);
}

void Bike::GetHit() {
    myAnimator->SetTrigger("gethit");
}

void Bike::PickupPhone() {
    myAnimator->SetTrigger("phone");
}

void Bike::Crash() {
    myAnimator->SetTrigger("crash");
}

bool Bike::IsGrounded() const {
    // Counts from the last EndWheelie alone; IsDoingWheelie tells whether one is under way.
    return Time::Now() - wheelieEndTime > kLandingSeconds;
}

bool Bike::IsOnTheAir() const {
    // Counts from the last start and does not look at the end, so the answer has meaning only
    // during a wheelie.
    return Time::Now() - wheelieStartTime > kLiftSeconds;
}

// The turn is local, so the wheels of a mirrored bike are seen to spin the other way.
void Bike::RotateWheels(float moveAmount) {
    // Braked wheels stand still even while the bike moves.
    if (isBraking) return;
    // The sign of the movement is dropped, so only rotateDir sets the direction: 2 metres give
    // -160 degrees with 1, and 160 with -1.
    const float degrees = std::abs(moveAmount) * kWheelDegreesPerMetre * static_cast<float>(rotateDir);
    rearWheelTransform->Rotate(degrees);
    // The raised front wheel turns for another half second and then rests until the wheelie ends.
    if (!isDoingWheelie || Time::Now() - wheelieStartTime < kFrontWheelSpinsOnSeconds)
        frontWheelTransform->Rotate(degrees);
}

void Bike::SetMaterial(std::optional<Color> paint) {
    // Each piece falls back to its own colour, as they may differ.
    for (const PaintedPiece& piece : paintedPieces) piece.graphic->SetColor(paint.value_or(piece.ownColor));
}

}  // namespace zarvo
