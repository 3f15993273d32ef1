/*
 * Passes each pose of the rider on to an animator set in content, under the parameter names that
 * Bike uses too. Moves, wheelies and braking hold until their End call, while crash, hit and phone
 * are single triggers. Nothing here forwards a call to the bike.
 */
#include "ride/bikes/bike_rider.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(BikeRider);

constexpr float kSecondsToPickUpPhone = 1;

void BikeRider::Describe(Schema& schema) {
    schema.Field("headTransform", headTransform);
    schema.Field("myAnimator", myAnimator);
}

void BikeRider::DoMove(int moveNumber) {
    myAnimator->SetInteger("move", moveNumber);
}

void BikeRider::Wheelie() {
    myAnimator->SetBool("wheelie", true);
}

void BikeRider::EndWheelie() {
    myAnimator->SetBool("wheelie", false);
}

void BikeRider::Brake() {
    myAnimator->SetBool("brake", true);
}

void BikeRider::EndBrake() {
    myAnimator->SetBool("brake", false);
}

void BikeRider::Crash() {
    myAnimator->SetTrigger("crash");
}

void BikeRider::GetHit() {
    myAnimator->SetTrigger("gethit");
}

void BikeRider::PickupPhone() {
    myAnimator->SetTrigger("phone");
    // The event follows a fixed delay, not the end of the animation, so the two must be kept in
    // step by hand.
    Invoke(kSecondsToPickUpPhone, [this] { OnPhonePickedUp.Raise(); });
}

}  // namespace zarvo
