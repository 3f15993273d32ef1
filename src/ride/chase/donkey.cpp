/*
 * Holds the donkey's pace and plays its clips and sounds. Once carried it hangs under the rider's
 * body, so it is the runner who covers the ground, at the speed he reads from here.
 */
#include "ride/chase/donkey.h"

#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Donkey);

void Donkey::Describe(Schema& schema) {
    EnvironmentObject::Describe(schema);
    schema.Field("myAnimator", myAnimator);
    schema.Field("donkeyBack", donkeyBack);
    schema.Field("startSound", startSound);
    schema.Field("crashSound", crashSound);
    schema.Field("speed", speed);
    schema.Field("fastSpeed", fastSpeed);
    schema.Field("refrenceSpeed", refrenceSpeed);
    schema.Field("fastRefrenceSpeed", fastRefrenceSpeed);
    schema.Action("Move", [this] { currentSpeed = speed; });
}

float Donkey::BackX() const {
    return donkeyBack->X();
}

void Donkey::Carry(Node& ridersBody) {
    // Its back goes under the rider even if he changed lane in mid-jump.
    GetNode().SetParent(&ridersBody, false);
    GetNode().SetLocalScale({1, 1});
    // A back at local x 0.8 puts the donkey at -0.8, which brings the back to the body's own x.
    // The unit scale set above keeps that offset true.
    GetNode().SetLocalPosition({-donkeyBack->LocalPosition().x, 0, 0});
    StartMoving();
}

void Donkey::StartMoving() {
    myAnimator->SetTrigger("Start");
    Mixer::Play(startSound);
    // Sets the ordinary pace, so a fast start needs SetGoingFast after this call.
    currentSpeed = speed;
}

void Donkey::SetCurrentSpeed(float value) {
    currentSpeed = value;
    // A speed of 9 over a reference of 6 plays the clip at 1.5.
    myAnimator->SetSpeed(value / (isGoingFast ? fastRefrenceSpeed : refrenceSpeed));
}

void Donkey::SetGoingFast(bool value) {
    isGoingFast = value;
    currentSpeed = isGoingFast ? fastSpeed : speed;
    myAnimator->SetBool("Fast", isGoingFast);
}

void Donkey::Crash() {
    myAnimator->SetTrigger("Crash");
    Mixer::Play(crashSound);
}

}  // namespace zarvo
