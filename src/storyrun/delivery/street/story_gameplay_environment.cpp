/*
 * Fills the street of a delivery run and finds the people near the bike. When people are due,
 * Update sends either a hitchhiker or a pedestrian, and outside a KavexBike run that pedestrian
 * may be made a customer. One arrow and one customer area serve all customers, so marking a new
 * one takes them from the last.
 */
#include "storyrun/delivery/street/story_gameplay_environment.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "shell/game_controller.h"
#include "storyrun/delivery/rider/story_hero_controller.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/delivery/street/drop_off_area.h"
#include "storyrun/delivery/street/story_mode_hitchhiker.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StoryGameplayEnvironment);
REGISTER_COMPONENT(StoryTehranEnvironment);

namespace {

constexpr float kNearMetres = 10;
constexpr float kArrowOffsetX = 0.1f;
constexpr Vector3 kCustomerAreaOffset{-0.5f, 0, 0};

template <class T, class Fits>
T* FirstInStreet(const std::vector<Ref<T>>& people, Fits fits) {
    // List order decides, not distance: of two people who fit, the earlier in the list is given
    // even if the other is closer.
    for (const Ref<T>& person : people) {
        if (person->IsActive() && fits(*person)) return person.Get();
    }
    return nullptr;
}

bool IsNear(const StoryModeNPC& person, float startX, float endX) {
    // Measured from the middle of the span: for 20 to 24 that is 22, so anyone strictly between 12
    // and 32 is near.
    return std::abs(person.X() - (startX + endX) / 2) < kNearMetres;
}

}  // namespace

void StoryGameplayEnvironment::Describe(Schema& schema) {
    StreetEnvironment::Describe(schema);
    schema.Field("people", people);
    schema.Field("hitchhikers", hitchhikers);
    schema.Field("customerArea", customerArea);
    schema.Field("arrowTransform", arrowTransform);
    schema.Field("arrowIcon", arrowIcon);
    schema.Field("foodIcon", foodIcon);
    schema.Field("dropOffArea", dropOffArea);
}

void StoryGameplayEnvironment::OnCreate() {
    StreetEnvironment::OnCreate();
    Instance = this;
}

void StoryTehranEnvironment::OnCreate() {
    // Set before the base class runs, so whatever reads the flag during its OnCreate already sees
    // it.
    GameController::SetIsTestingStoryMode(true);
    StoryGameplayEnvironment::OnCreate();
}

void StoryGameplayEnvironment::InitializeObjects() {
    dropOffArea->Deactivate();
    HideArrow();
    if (StoryModeGamePlay::CurrentGameplay() == DeliveryType::KavexFood) arrowIcon->SetPicture(foodIcon);
    // Everyone is put away before the base class initialises, so anyone it sends out is not
    // switched off again here.
    for (const auto& hitchhiker : hitchhikers) hitchhiker->Deactivate();
    for (const auto& person : people) person->Deactivate();
    StreetEnvironment::InitializeObjects();
}

void StoryGameplayEnvironment::Update() {
    // Opened by itself, the street only waits for the game to boot.
    if (!StoryModeGamePlay::Instance) return;
    CheckForObstacles();
    CheckForCars();
    CheckForPeople();
    CheckForCoins();
}

StoryHeroController& StoryGameplayEnvironment::GetHero() const {
    // Needs a running StoryModeGamePlay; Update returns early without one, before CheckForPeople
    // gets here.
    return *StoryModeGamePlay::Instance->heroController;
}

void StoryGameplayEnvironment::CheckForPeople() {
    if (!IsDue(peopleMeter, peopleDistance)) return;
    // With a companion on the bike no chance is drawn, and the turn goes to a pedestrian.
    if (!GetHero().HasCompanion() && Random::Value() <= hitchhikerChance) {
        SendEnvironmentObject(hitchhikers);
    } else {
        SendPedestrian();
    }
}

void StoryGameplayEnvironment::SendPedestrian() {
    const int index = SendEnvironmentObject(people, false, false, 0, lastPeopleSentIndex);
    // A negative index must not reach people[index] below, nor replace the last one sent.
    if (index < 0 || StoryModeGamePlay::CurrentGameplay() == DeliveryType::KavexBike) return;
    lastPeopleSentIndex = index;
    const auto& params = StoryModeGamePlay::Instance->Params();
    // Counted from the last customer, or from 0 before the first. With an OccurenceDistance of 100
    // and a customer made at 250, the next can come only beyond 350, and must still win the draw.
    const bool isTime = GetDistanceCovered() > lastBoxPeopleMeter + params.OccurenceDistance;
    if (isTime && Random::Value() < params.OccurenceChance) MakeCustomer(*people[index]);
}

void StoryGameplayEnvironment::MakeCustomer(StoryModeNPC& person) {
    // Showing the markers anew restarts their animations.
    HideArrow();
    const Vector3 feet = person.GetNode().Position();
    arrowTransform->SetPosition(feet + Vector3{kArrowOffsetX, person.height, 0});
    arrowTransform->Show();
    customerArea->SetPosition(feet + kCustomerAreaOffset);
    customerArea->Show();
    // This also stops his walk, which keeps him at the markers: they are placed once and do not
    // follow him.
    person.SetHasBox(true);
    lastBoxPeopleMeter = GetDistanceCovered();
}

void StoryGameplayEnvironment::HideArrow() {
    arrowTransform->Hide();
    customerArea->Hide();
}

StoryModeNPC* StoryGameplayEnvironment::GetStoryModeNPCs(int lane, float startX, float endX) const {
    return FirstInStreet(people,
                         [=](const auto& person) { return person.IsInContactArea(lane, startX, endX); });
}

// A customer still counts while he is bringing his parcel over, and stops counting when
// BringParcel takes it from him.
StoryModeNPC* StoryGameplayEnvironment::PeopleWithBox(float startX, float endX) const {
    return FirstInStreet(people,
                         [=](const auto& person) { return person.HasBox() && IsNear(person, startX, endX); });
}

StoryModeHitchhiker* StoryGameplayEnvironment::GetHitchhikersInArea(float startX, float endX) const {
    // A fare who has been called is still active in the list, so IsWaiting is what rules him out.
    return FirstInStreet(hitchhikers,
                         [=](const auto& fare) { return fare.IsWaiting() && IsNear(fare, startX, endX); });
}

}  // namespace zarvo
