/*
 * Adapts the bike rider to the delivery mode by extending the base class's braking, wheelies and
 * crashes and passing them on to a passenger if one is aboard. A change of the brake may become a
 * full-stop or move-off event, and a change in the player's coins may raise the speed cap. TakeOff
 * hands over to the on-foot figure and HopOn takes over again through a callback; acceptInput
 * stays false in between. Start has to run before that, as it records the pose to which the
 * on-foot figure returns.
 */
#include "storyrun/delivery/rider/story_hero_controller.h"

#include <utility>

#include "economy/dressing/hero_dresser.h"
#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/voices/dialogue_engine.h"
#include "shell/players/user.h"
#include "storyrun/delivery/rider/story_on_foot_hero.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/delivery/street/story_gameplay_environment.h"
#include "storyrun/delivery/street/story_mode_hitchhiker.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StoryHeroController);

namespace {

constexpr float kMostBrakeForLaneChange = 0.5f;
constexpr int kStreetCoinWorth = 1;  // coins
constexpr float kSecondsBetweenWheelieRemarks = 10;
constexpr float kWheelieRemarkChance = 0.33f;
constexpr float kFarewellExpirySeconds = 5;
constexpr float kJumpRemarkExpirySeconds = 6;

// Picks by the kind of run: a passenger run has no cargo and stays silent, food takes foodLines,
// and whatever else there is takes parcelLines.
void SayAboutCargo(const VoiceLines& parcelLines, const VoiceLines& foodLines) {
    const DeliveryType type = StoryModeGamePlay::CurrentGameplay();
    if (type == DeliveryType::KavexBike) return;
    DialogueEngine::AddClip(type == DeliveryType::KavexFood ? foodLines : parcelLines);
}

}  // namespace

void StoryHeroController::CoinSpeedSettings::Describe(Schema& schema) {
    schema.Field("Coins", Coins);
    schema.Field("MaxSpeed", MaxSpeed);
}

void StoryHeroController::Describe(Schema& schema) {
    BikeHeroController::Describe(schema);
    schema.Field("coinSpeedSettings", coinSpeedSettings);
    schema.Field("driverObject", driverObject);
    schema.Field("onFootHero", onFootHero);
    schema.Field("wheelieClips", wheelieClips);
    schema.Field("reachPassenger", reachPassenger);
    schema.Field("jumpPassenger", jumpPassenger);
    schema.Field("takeOnPassengerClips", takeOnPassengerClips);
    schema.Field("packageCollectClips", packageCollectClips);
    schema.Field("packageLostClips", packageLostClips);
    schema.Field("packageDeliverClips", packageDeliverClips);
    schema.Field("foodCollectClip", foodCollectClip);
    schema.Field("foodLostClips", foodLostClips);
    schema.Field("foodDeliverClips", foodDeliverClips);
}

// Searches the children, so it has to run while the on-foot figure is stowed on the bike; Activate
// detaches it from its parent.
void StoryHeroController::DressUp() {
    for (const auto& dresser : GetNode().GetAllInChildren<HeroDresser>())
        User::CurrentUser->DressUp(*dresser);
}

void StoryHeroController::Start() {
    BikeHeroController::Start();
    onFootHeroDefaultPos = onFootHero->GetNode().LocalPosition();
    onFootHeroDefaultScale = onFootHero->GetNode().LocalScale();
    maxAdditionalSpeed = coinSpeedSettings.at(0).MaxSpeed;
    prevCoins = User::CurrentUser->Coins();
    User::CurrentUser->OnCoinsChanged.Subscribe(this, &StoryHeroController::CoinsChanged);
}

const BikeItemSrtuct& StoryHeroController::SelectedBikeItem() const {
    return StoreDB::Instance->BikesStory().at(
        User::CurrentUser->GetSelectedItem(StoreCategories::BikesStory));
}

// One tier at most, so that a big payment does not jolt the speed.
void StoryHeroController::CoinsChanged() {
    const int coins = User::CurrentUser->Coins();
    Log("Coins changed {}", coins);
    // Spending makes the difference negative and lowers the tally, but a tier once reached is
    // kept. With prevCoins at 100 and coins at 130, 30 is added.
    collectedMoneyInThisRound += coins - std::exchange(prevCoins, coins);
    // The last tier has no successor, so its Coins are not looked at. With tiers of 10 and 30
    // coins and a third after them, one payment of 50 leads to the second, and the next coin
    // earned to the third.
    const bool hasNextTier = coinSpeedIndex + 1 < coinSpeedSettings.size();
    if (hasNextTier && collectedMoneyInThisRound >= coinSpeedSettings[coinSpeedIndex].Coins)
        maxAdditionalSpeed = coinSpeedSettings[++coinSpeedIndex].MaxSpeed;
}

void StoryHeroController::SetMaxAdditionalSpeed(float value) const {
    Log("max additional set to {}", value);
}

bool StoryHeroController::CanChangeLaneTo(int) const {
    return acceptInput && BrakeAmount() <= kMostBrakeForLaneChange;
}

void StoryHeroController::BrakeRamped() {
    const bool isStanding = IsBraking() && BrakeAmount() >= 1;
    // The flag is updated first, and an unchanged one ends the call, so events come at the flips
    // alone. Brake amounts of 0.8, 1 and 1 raise OnFullStop once, at the second.
    if (std::exchange(isFullyStopped, isStanding) == isStanding) return;
    (isStanding ? OnFullStop : OnMoveFromFullStop).Raise();
}

// From the saddle every coin pays the same, whatever it shows.
int StoryHeroController::CoinWorth(int) const {
    return kStreetCoinWorth;
}

void StoryHeroController::CoinTaken(int worth) {
    User::CurrentUser->AddCoins(worth);
}

void StoryHeroController::MeetWhatIsInLane() {
    StoryModeNPC* person = StoryGameplayEnvironment::Instance->GetStoryModeNPCs(lane, StartX(), EndX());
    if (!person) return;
    if (!person->IsScared() && IsDoingWheelie()) person->Scare();
    person->DoInteract();
}

void StoryHeroController::Crashed(Obstacle* obstacle) {
    if (hitchhiker) hitchhiker->Crash();
    BikeHeroController::Crashed(obstacle);
}

void StoryHeroController::Wheelie() {
    BikeHeroController::Wheelie();
    // The base class may not have begun a wheelie, so the state is asked for rather than assumed.
    if (!IsDoingWheelie()) return;
    if (hitchhiker) hitchhiker->Wheelie(true);
    if (!isMoving) return;
    // The clock restarts at each wheelie done on the move, spoken or not, so with wheelies 6
    // seconds apart those after the first stay without a remark.
    const float sinceLast = Time::Now() - std::exchange(lastWheelieDialogueTime, Time::Now());
    if (sinceLast > kSecondsBetweenWheelieRemarks && Random::Value() < kWheelieRemarkChance)
        DialogueEngine::AddClip(wheelieClips);
}

void StoryHeroController::EndWheelie() {
    BikeHeroController::EndWheelie();
    if (hitchhiker) hitchhiker->Wheelie(false);
}

void StoryHeroController::Brake() {
    BikeHeroController::Brake();
    if (hitchhiker) hitchhiker->Brake(IsBraking());
}

void StoryHeroController::EndBrake() {
    BikeHeroController::EndBrake();
    if (hitchhiker) hitchhiker->Brake(false);
}

void StoryHeroController::Hide() {
    GetNode().SetOpacity(0);
}

void StoryHeroController::Show() {
    GetNode().SetOpacity(1);
}

void StoryHeroController::TakeOff() {
    acceptInput = false;
    driverObject->Hide();
    // Stowing comes before Activate: it puts the figure back at the bike and hides it, and
    // Activate then shows it and jumps from that place.
    StowOnFootHero();
    onFootHero->Activate(*this);
}

void StoryHeroController::Delivered() {
    onFootHero->Delivered();
}

void StoryHeroController::HopOn(Callback<> done) {
    // Runs after the jump onto the bike has ended. Input and the seated driver are restored before
    // done, so the caller finds him ready to ride.
    const auto backInSaddle = [this, done] {
        acceptInput = true;
        driverObject->Show();
        StowOnFootHero();
        done();
    };
    onFootHero->HopOn({this, backInSaddle});
}

void StoryHeroController::StowOnFootHero() {
    onFootHero->Deactivate();
    Node& figure = onFootHero->GetNode();
    // The stored position and scale are relative to the lane manager, so the parent is set before
    // them.
    figure.SetParent(&laneManager->GetNode(), false);
    figure.SetLocalPosition(onFootHeroDefaultPos);
    figure.SetLocalScale(onFootHeroDefaultScale);
}

void StoryHeroController::SetHitchhiker(StoryModeHitchhiker& passenger) {
    hitchhiker = &passenger;
}

void StoryHeroController::HitchhikerJumpedOff() {
    HitchhikerDropOff();
    DialogueEngine::AddClip(jumpPassenger, false, kJumpRemarkExpirySeconds);
}

void StoryHeroController::SayDialogueToHitchhiker(int level) const {
    // Levels below kPatienceLevels index reachPassenger, the level equal to it takes
    // jumpPassenger, and one outside that range is passed over in silence, which also keeps the
    // index valid.
    if (level < 0 || level > StoryModeParams::kPatienceLevels) return;
    const VoiceLines& lines =
        level < StoryModeParams::kPatienceLevels ? reachPassenger[level] : jumpPassenger;
    DialogueEngine::AddClip(lines, false, kFarewellExpirySeconds);
}

void StoryHeroController::SayTakeOnPassengerDialogue() const {
    DialogueEngine::AddClip(takeOnPassengerClips);
}

void StoryHeroController::SayPackageCollectDialogue() const {
    SayAboutCargo(packageCollectClips, foodCollectClip);
}

void StoryHeroController::SayPackageDeliveredDialogue() const {
    SayAboutCargo(packageDeliverClips, foodDeliverClips);
}

void StoryHeroController::SayPackageLostDialogue() const {
    DialogueEngine::AddClip(packageLostClips);
}

void StoryHeroController::SayFoodLostDialogue() const {
    DialogueEngine::AddClip(foodLostClips);
}

void StoryHeroController::SayApology(const AudioClip& clip, float wait) {
    // The clip is captured by copy, because the caller's reference may be gone when the wait is
    // over.
    Invoke(wait, [clip] { DialogueEngine::AddClip(clip); });
}

}  // namespace zarvo
