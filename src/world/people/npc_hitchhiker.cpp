/*
 * Hands a waiting passenger over to a bike rider and takes him back where he gets off; the
 * component is disabled for the length of the ride.
 */
#include "world/people/npc_hitchhiker.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "ride/passengers/companion.h"
#include "ride/riders/bike_hero_controller.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/people/npc.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NPCHitchhiker);

void NPCHitchhiker::Describe(Schema& schema) {
    NPC::Describe(schema);
    schema.Field("companion", companion);
    schema.Field("arrowObject", arrowObject);
}

void NPCHitchhiker::OnCreate() {
    companion->OnTakeOff.Subscribe(this, &NPCHitchhiker::TakeBackPassenger);
}

void NPCHitchhiker::Activated() {
    companion->WaitForNextRide();
    arrowObject->Show();
    Mirror();
    SetEnabled(true);
}

// SetCompanion comes last because it acts as well as answers; if it refuses, the arrow and the
// facing stay as they were.
void NPCHitchhiker::Interact() {
    auto* hero = dynamic_cast<BikeHeroController*>(Gameplay::CurrentHero());
    if (!hero || !hero->IsReadyForTakingCompanion() || !hero->SetCompanion(*companion)) return;
    arrowObject->Hide();
    Mirror();
    SetEnabled(false);
}

// The passenger's X is read before his local position is cleared, or the place where he got off
// would be lost.
void NPCHitchhiker::TakeBackPassenger() {
    Node& passenger = companion->GetNode();
    PlaceAt(passenger.X(), Gameplay::CurrentHero()->Lane());
    passenger.SetLocalPosition({});
    SetEnabled(true);
}

}  // namespace zarvo
