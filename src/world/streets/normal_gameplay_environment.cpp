/*
 * Runs the normal street: each frame it checks by distance covered whether obstacles, cars,
 * people, the pad or coins are due. InitializeObjects prepares the scene first, setting the road
 * sign from the story, hiding the people and passing their curses on to the hero. Placement shares
 * mostForwardObjectInLaneX with the base class, so the pad and the other objects keep clear of
 * each other in a lane.
 */
#include "world/streets/normal_gameplay_environment.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "storyrun/line/story_line.h"
#include "world/people/npc.h"
#include "world/people/npc_hitchhiker.h"
#include "world/people/npc_type.h"
#include "world/pickups/move_place.h"
#include "world/streets/road_tablet.h"
#include "world/streets/street_environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NormalGameplayEnvironment);
REGISTER_COMPONENT(TehranEnvironment);
REGISTER_COMPONENT(RaamsarEnvironment);
REGISTER_COMPONENT(JapanEnvironment);

constexpr float kPadMetresBeyondView = 1;
constexpr float kFreeMetresAfterPad = 20;

void NormalGameplayEnvironment::Describe(Schema& schema) {
    StreetEnvironment::Describe(schema);
    schema.Field("movePlace", movePlace);
    schema.Field("roadTablet", roadTablet);
    schema.Field("people", people);
    schema.Field("hitchhikers", hitchhikers);
    schema.Field("moveDistance", moveDistance);
    schema.Field("moveChance", moveChance);
}

void NormalGameplayEnvironment::OnCreate() {
    StreetEnvironment::OnCreate();
    // Hides the base's Instance, which the call above has set to this same object; this one gives
    // access to the members added here.
    Instance = this;
}

void NormalGameplayEnvironment::InitializeObjects() {
    SetUpRoadTablet();
    StreetEnvironment::InitializeObjects();
    for (const auto& hitchhiker : hitchhikers) hitchhiker->Deactivate();
    for (const auto& person : people) {
        person->Deactivate();
        person->OnCurse.Subscribe(this, [](NPCType type, float seconds) {
            // The hero is looked up when the curse comes, not captured at subscription, because
            // there may be none by then.
            if (HeroController* hero = GetHero()) hero->Apology(type, seconds);
        });
    }
    if (movePlace) movePlace->Deactivate();
}

void NormalGameplayEnvironment::SetUpRoadTablet() {
    const StoryLine* story = GameController::Instance->currentStory.Get();
    if (!story) Log("story null");
    // A missing story logs both lines and carries on, so that the sign still gets hidden below.
    if (!story || story->IsEnded()) Log("story part null");
    if (!roadTablet) return Log("road tablet null");

    std::string city;
    float distance = 0;
    if (story && story->CurrentStoryPart().type == StoryPartType::Distance &&
        story->GetNextEnvironmentInfo(city, distance)) {
        // Places the first sign so that whole kilometres remain beyond it: with 3400 m to go it
        // stands at x = 400, leaving 3000.
        roadTablet->Activate(std::fmod(distance, RoadTablet::kSpacingMetres), distance, city);
    } else {
        roadTablet->Deactivate();
    }
}

HeroController* NormalGameplayEnvironment::GetHero() {
    return Gameplay::CurrentHero();
}

void NormalGameplayEnvironment::Update() {
    CheckForObstacles();
    CheckForCars();
    CheckForPeople();
    CheckForMove();
    CheckForCoins();
}

void NormalGameplayEnvironment::CheckForPeople() {
    // The meter moves on as soon as the gap is reached, so if nobody can be sent the next try
    // waits for another full peopleDistance.
    if (!IsDue(peopleMeter, peopleDistance)) return;
    if (DrawHitchhiker()) {
        SendEnvironmentObject(hitchhikers);
    } else {
        SendEnvironmentObject(people);
    }
}

bool NormalGameplayEnvironment::DrawHitchhiker() {
    const HeroController* hero = GetHero();
    // The draw comes last, so a hero without a free seat does not use up the chance.
    if (!hero || !hero->HasFreeSeat() || Random::Value() >= hitchhikerChance) return false;
    // Makes later draws fail, as no drawn value is below 0. The chance is spent even if the
    // hitchhiker then finds no free spot.
    hitchhikerChance = 0;
    return true;
}

void NormalGameplayEnvironment::CheckForMove() {
    // IsDue comes first and resets the meter, so a failed draw is not repeated on the next frame
    // but after another moveDistance.
    if (!IsDue(moveMeter, moveDistance) || !movePlace || Random::Value() >= moveChance) return;
    const int lane = RandomStreetLane();
    const float x = WantXInLane(View().Right() + kPadMetresBeyondView, lane);
    // A rider on the pad looks at the balance needle, not at the road: nothing may stand on it or just by it.
    if (!IsSpotFree(*movePlace, x, lane)) return;
    movePlace->Activate(x, lane);
    // WantXInLane will place nothing in this lane short of this: a pad at 50 holds the next object
    // back to 70 or beyond.
    mostForwardObjectInLaneX[lane] = x + kFreeMetresAfterPad;
}

MovePlace* NormalGameplayEnvironment::GetMovePlaceInTheWay(int lane, float startX, float endX) const {
    // A hidden pad may still have its old position, so it counts only while active. Callers get
    // null when the stretch is clear.
    const bool isTouched =
        movePlace && movePlace->IsActive() && movePlace->IsInContactArea(lane, startX, endX);
    return isTouched ? movePlace.Get() : nullptr;
}

}  // namespace zarvo
