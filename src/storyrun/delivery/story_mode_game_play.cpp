/*
 * Runs a delivery round by turning the rider's full stops into its next step. On a passenger run a
 * stop lets a passenger off or takes one aboard; on the other runs it calls a customer with a
 * parcel and dismounts the courier if a parcel is due. The distance ridden feeds the HUD's parcel
 * countdown, and HUD clicks lead on to Deliver and HopOn. Steps that take time call Hold and later
 * Release, and the bike may move again when the count is back at 0. HUDLoaded, EnvironmentLoaded
 * and PrepareBike must have run before stops are handled.
 */
#include "storyrun/delivery/story_mode_game_play.h"

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "ride/bikes/bike.h"
#include "ride/hud/hud.h"
#include "ride/indicators/text_bubble.h"
#include "ride/riders/hero_lane_manager.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "storyrun/delivery/hud/delivery_indicator.h"
#include "storyrun/delivery/hud/gameplay_ui_story.h"
#include "storyrun/delivery/hud/packages_indicator.h"
#include "storyrun/delivery/rider/story_hero_controller.h"
#include "storyrun/delivery/rider/story_on_foot_hero.h"
#include "storyrun/delivery/street/drop_off_area.h"
#include "storyrun/delivery/street/story_gameplay_environment.h"
#include "storyrun/delivery/street/story_mode_hitchhiker.h"
#include "storyrun/line/story_line.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StoryModeGamePlay);

namespace {

using Messages = DeliveryIndicator::Messages;

constexpr int kNearMissCoins = 1;
constexpr int kSmallestShowerCoins = 17;
constexpr int kLargestShowerCoins = 31;
constexpr Vector3 kShowerOffset{1, -2, 0};
constexpr Vector3 kNoRoomBubbleOffset{0, 0.2f, 0};
constexpr Vector3 kDeliveredMessageOffset{0, 2, 0};
constexpr float kCustomerTurnsAfterSeconds = 0.2f;
constexpr float kHandOverSeconds = 0.5f;
constexpr int kNearestDropOffMetres = 2;
constexpr int kFarthestDropOffMetres = 5;
constexpr float kDropOffWidthMetres = 1;

// Holds KavexBox until SetCurrentGameplay is called, so a scene opened without Launch is a parcel
// run.
struct Choice {
    DeliveryType type = DeliveryType::KavexBox;
};

bool IsFoodRun() {
    return StoryModeGamePlay::CurrentGameplay() == DeliveryType::KavexFood;
}

GameplayUIStory& Ui() {
    return *GameplayUIStory::Instance;
}

}  // namespace

DeliveryType StoryModeGamePlay::CurrentGameplay() {
    return PerGame<Choice>().type;
}

void StoryModeGamePlay::SetCurrentGameplay(GameplayType type) {
    PerGame<Choice>().type = type;
}

void StoryModeGamePlay::Launch(GameplayType type) {
    // Stored before the scene loads, because EnvironmentLoaded reads it to decide whether
    // hitchhikers may appear.
    SetCurrentGameplay(type);
    GameController::Instance->currentStory->FreePlayEnvironment = Environments::StoryTehran;
    Scene::LoadGameplay(Environments::StoryTehran, GameplayTypes::StoryMode);
}

void StoryModeGamePlay::Describe(Schema& schema) {
    BikeGameplay::Describe(schema);
    schema.Field("paramsDb", paramsDb);
    schema.Field("genericTakeOffDialogues", genericTakeOffDialogues);
    schema.Field("noRoomForPassengerDialogues", noRoomForPassengerDialogues);
    schema.Field("paymentSound", paymentSound);
}

const std::string& StoryModeGamePlay::GetGenericTakeOffDialogues(int level) const {
    return genericTakeOffDialogues.at(level).Shaped();
}

int StoryModeGamePlay::NearMissCoins() const {
    return kNearMissCoins;
}

void StoryModeGamePlay::OnCreate() {
    BikeGameplay::OnCreate();
    Instance = this;
}

void StoryModeGamePlay::Start() {
    if (!IsGameRunning()) GameController::SetIsTestingStoryMode(true);
    BikeGameplay::Start();
}

void StoryModeGamePlay::HUDLoaded() {
    BikeGameplay::HUDLoaded();
    Ui().OnHopOnClick.Subscribe(this, &StoryModeGamePlay::HopOn);
    Ui().OnDeliverClick.Subscribe(this, &StoryModeGamePlay::Deliver);
    Ui().packagesIndicator->OnPackageLost.Subscribe(this, &StoryModeGamePlay::PackageLost);
}

void StoryModeGamePlay::EnvironmentLoaded(Environment& environment) {
    storyEnvironment = &environment.GetNode().Require<StoryGameplayEnvironment>();
    // Zeroed before the base class gets the environment, so what it sets up there already goes by
    // a chance of 0.
    if (CurrentGameplay() != GameplayType::KavexBike) storyEnvironment->hitchhikerChance = 0;
    BikeGameplay::EnvironmentLoaded(environment);
}

void StoryModeGamePlay::PrepareBike(BikeHeroController& hero) {
    heroController = &hero.GetNode().Require<StoryHeroController>();
    heroController->OnFullStop.Subscribe(this, &StoryModeGamePlay::FullStop);
    // The bubble about a lack of room belongs to the stop and goes when he rides off.
    heroController->OnMoveFromFullStop.Subscribe(this, [] { Ui().textBubble->Deactivate(); });

    Bike& bike = User::CurrentUser->InstantiateSelectedBikeStory();
    bike.Box->SetShown(Params().NeedsBox);
    hero.SetBike(bike);
    heroController->DressUp();
}

void StoryModeGamePlay::HeroMoved(Vector3 move) {
    Ui().packagesIndicator->DistanceCovered(move.x);
}

void StoryModeGamePlay::HeroStopped() {
    Ui().ShowPauseButton();
}

void StoryModeGamePlay::GameOver() {
    SetMusicVolume(musicLowVolume);
    GameController& game = *GameController::Instance;
    game.currentStory->GameDone(game.gameSession);
    Ui().ShowGameOverMenu();
}

// Counts the reasons to stand still. One stop can both call a customer and dismount for a due
// parcel, which makes 2; the first Release leaves 1 and he stands on until the second. Each Hold
// needs exactly one Release, as a surplus one takes the count below 0, which does not free him
// either.
void StoryModeGamePlay::Hold() {
    ++holds;
    heroController->SetMovingState(false);
}

void StoryModeGamePlay::Release() {
    heroController->SetMovingState(--holds == 0);
}

void StoryModeGamePlay::FullStop() {
    if (!IsHeroInPlayersHands()) return;
    if (CurrentGameplay() == GameplayType::KavexBike) return ServePassengers();
    CallCustomer();
    DismountForDueParcel();
}

void StoryModeGamePlay::ServePassengers() {
    StoryHeroController& hero = *heroController;
    StoryModeHitchhiker* aboard = hero.CurrentHitchhiker();
    // Comes before the search for a waiting passenger, as letting this one off frees the seat.
    if (aboard && aboard->WantsToTakeOff()) return LetOff(*aboard);

    StoryModeHitchhiker* waiting = storyEnvironment->GetHitchhikersInArea(hero.StartX(), hero.EndX());
    if (!waiting) return;
    if (aboard) {
        Ui().textBubble->Activate(hero.HeadTransform(), kNoRoomBubbleOffset,
                                  Random::Pick(noRoomForPassengerDialogues).Shaped(), 0);
        Ui().textBubble->SetBarValue(0);
        return;
    }
    Hold();
    waiting->GetOnBoard(Params().DrawRidingDistance(), {this, &StoryModeGamePlay::Release});
}

void StoryModeGamePlay::LetOff(StoryModeHitchhiker& passenger) {
    // The fare is credited now, but its coin shower waits for PassengerIsOff.
    User::CurrentUser->AddCoins(Params().DrawFare(passenger.Level()));
    Hold();
    heroController->SayDialogueToHitchhiker(passenger.Level());
    passenger.TakeOff({this, &StoryModeGamePlay::PassengerIsOff});
}

void StoryModeGamePlay::PassengerIsOff() {
    // The seat is cleared before FullStop is called again, or ServePassengers would find the
    // passenger still aboard. That call is made by hand, since the rider raises OnFullStop once
    // per stop.
    heroController->HitchhikerDropOff();
    Release();
    ShowPayment();
    // The next fare may be waiting right here.
    FullStop();
}

void StoryModeGamePlay::CallCustomer() {
    const Ref<StoryModeNPC> customer =
        storyEnvironment->PeopleWithBox(heroController->StartX(), heroController->EndX());
    if (!customer) return;
    storyEnvironment->HideArrow();
    Hold();
    // The customer is captured by value, for the callback may run after this method has returned.
    customer->GoTowardsPlayer({this, [this, customer] { StartRoutine(TakeParcelFrom(customer)); }});
}

Routine StoryModeGamePlay::TakeParcelFrom(Ref<StoryModeNPC> customer) {
    co_await Seconds{kCustomerTurnsAfterSeconds};
    customer->FaceRight(false);
    co_await Seconds{kHandOverSeconds};

    StoryHeroController& hero = *heroController;
    const Vector3 head = hero.HeadTransform().Position();
    // With no slot free the parcel is refused with a message, and no distance is drawn or stored;
    // the Release at the end runs either way.
    if (hero.PackagesCount() >= PackagesIndicator::kCapacity) {
        Ui().deliveryIndicator->Activate(head, Messages::FullCapacity);
    } else {
        using enum PackagesIndicator::PackageTypes;
        // One distance goes to both the HUD slot and packagesDistances, so that PackagesCount,
        // which guards the capacity, counts this parcel too.
        const float distance = Params().DrawRidingDistance();
        Ui().deliveryIndicator->Activate(head,
                                         IsFoodRun() ? Messages::FoodRecieved : Messages::PackageRecieved);
        Ui().packagesIndicator->AddPackage(IsFoodRun() ? Food : Box, distance);
        hero.packagesDistances.push_back(distance);
        hero.SayPackageCollectDialogue();
    }
    Release();
}

void StoryModeGamePlay::DismountForDueParcel() {
    // Remembered for Deliver; -1 means that no parcel is due and he stays in the saddle.
    deliveringPackageIndex = Ui().packagesIndicator->HasReadyPackage();
    if (deliveringPackageIndex < 0) return;
    HUD::Instance->Deactivate();
    // The drop-off marker tells him where to go now, and the alarm would hide it.
    Ui().packagesIndicator->HideAlarm();
    Ui().ShowWalkingControls();
    // Lasts through the whole walk: BackInSaddle gives it back, not Deliver.
    Hold();
    heroController->TakeOff();

    const LaneSpecification& pavement = storyEnvironment->lanes.front();
    // Whole metres, counted from the rider: with him at x 50 and a draw of 3, the area is
    // activated at x 53, on the front lane.
    const auto ahead = static_cast<float>(Random::Range(kNearestDropOffMetres, kFarthestDropOffMetres + 1));
    storyEnvironment->dropOffArea->Activate({heroController->X() + ahead, pavement.y, pavement.z},
                                            kDropOffWidthMetres, DropOffArea::COLORTYPES::Green);
}

void StoryModeGamePlay::Deliver() {
    // The index is set back to -1 below, so a second click pays nothing.
    if (deliveringPackageIndex < 0) return;
    StoryHeroController& hero = *heroController;
    hero.Delivered();
    storyEnvironment->dropOffArea->Deactivate();
    Ui().deliveryIndicator->Activate(hero.onFootHero->GetNode().Position() + kDeliveredMessageOffset,
                                     IsFoodRun() ? Messages::FoodDelivered : Messages::PackageDelivered);
    Ui().packagesIndicator->RemovePackage(std::exchange(deliveringPackageIndex, -1));
    hero.packagesDistances.pop_front();
    hero.SayPackageDeliveredDialogue();
    User::CurrentUser->AddCoins(Params().DrawPayment());
    ShowPayment();
}

void StoryModeGamePlay::HopOn() {
    Ui().HideWalkingControls();
    heroController->HopOn({this, &StoryModeGamePlay::BackInSaddle});
}

void StoryModeGamePlay::BackInSaddle() {
    // The brake that brought him to the stop is let go first. Release then gives back the Hold of
    // DismountForDueParcel, though a customer still handing over a parcel keeps him standing.
    heroController->EndBrake();
    Release();
    HUD::Instance->Activate();
}

void StoryModeGamePlay::PackageLost() {
    // Each loss must answer to a parcel that TakeParcelFrom stored, since pop_front on an empty
    // deque is undefined.
    heroController->packagesDistances.pop_front();
    if (IsFoodRun()) {
        heroController->SayFoodLostDialogue();
    } else {
        heroController->SayPackageLostDialogue();
    }
}

// The shower is only for show; it does not add up to what was paid.
void StoryModeGamePlay::ShowPayment() {
    // The money itself was credited beforehand, in LetOff or Deliver.
    Mixer::Play(paymentSound);
    ShowCoinsInEnvironment(Random::Range(kSmallestShowerCoins, kLargestShowerCoins + 1),
                           heroController->GetNode().Position() + kShowerOffset);
}

}  // namespace zarvo
