/*
 * Rides the thief along the road with the player's bike beneath him. SetBike and SetDefaultLane
 * prepare him, Activated sets him going, and Crash stops him and the wheels, though he is still
 * hidden once off screen.
 */
#include "ride/chase/bike_thief.h"

#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "ride/bikes/bike.h"
#include "ride/riders/hero_lane_manager.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(BikeThief);

void BikeThief::Describe(Schema& schema) {
    EnvironmentObject::Describe(schema);
    schema.Field("thiefAnimator", thiefAnimator);
    schema.Field("laneManager", laneManager);
    schema.Field("crashSound", crashSound);
    schema.Field("speed", speed);
}

void BikeThief::SetBike(Bike& stolen) {
    bike = &stolen;
    // Under the lane mover's node, the bike shares his changes of lane.
    stolen.GetNode().SetParent(&laneManager->GetNode(), false);
    stolen.GetNode().SetLocalPosition({});
}

void BikeThief::SetDefaultLane(int defaultLane) {
    laneManager->ChangeLaneImmediately(defaultLane);
}

void BikeThief::Activated() {
    isAlive = isMoving = true;

    // The lane mover gives him the lane's height, depth and size.
    SetPosition({X(), 0, 0}, 1);
    laneManager->ChangeLaneImmediately(lane);
}

void BikeThief::Update() {
    HideWhenOffScreen();
    if (!isMoving) return;
    MoveAt(speed);
    bike->RotateWheels(speed * Time::Delta());
}

void BikeThief::Crash() {
    // Once he is not alive, the chase no longer reports him in the runner's way, so one touch
    // brings one crash.
    isAlive = isMoving = false;
    thiefAnimator->SetTrigger("Crash");
    bike->Crash();
    Mixer::Play(crashSound);
    Log("Thief caught");
}

}  // namespace zarvo
