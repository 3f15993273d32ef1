/*
 * Walks the courier from his parked bike to the drop-off and back. Activate detaches the figure
 * and starts the jump off; once he lands, isLedByPlayer lets Update turn drags into steps, take
 * coins and tell the HUD which errand is next. Delivered clears hasBox, which changes the errand
 * to the way back, and HopOn takes control from the player and lets a routine walk him to the
 * saddle before it calls back. Activate must come first, since the walk relies on its rider and
 * startingPosition.
 */
#include "storyrun/delivery/rider/story_on_foot_hero.h"

#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "ride/riders/hero_controller.h"
#include "ride/riders/hero_lane_manager.h"
#include "ride/voices/dialogue_engine.h"
#include "shell/game_controller.h"
#include "shell/helpers/math_helper.h"
#include "shell/players/user.h"
#include "storyrun/delivery/hud/gameplay_ui_story.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/delivery/street/drop_off_area.h"
#include "storyrun/delivery/street/story_gameplay_environment.h"
#include "world/pickups/coin.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(StoryOnFootHero);

namespace {

constexpr float kDeadZonePixels = 10;
constexpr float kMetresBeyondOuterLanes = 0.4f;
constexpr float kMetresFromViewEdge = 1;
constexpr float kHalfLaneMetres = 0.2f;  // farther than this from every lane, nothing is in his way
constexpr float kBikeRearMetres = -0.5f;
constexpr float kBikeFrontMetres = 1.9f;

constexpr float kCoinReachMetres = 0.5f;
constexpr float kSecondsBetweenCoinRemarks = 10;
constexpr float kCoinRemarkChance = 0.5f;

constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpHeightMetres = 0.2f;
constexpr float kJumpOffDepth = 0.3f;
constexpr float kJumpOnDepth = -0.1f;
constexpr float kPauseBeforeJumpSeconds = 0.2f;
constexpr float kSettleInSaddleSeconds = 0.2f;

// He mounts from the near side when he is this far below the bike, and else from behind it.
constexpr float kNearSideMetres = 0.3f;
constexpr float kNearSideStandMetres = -0.6f;
constexpr float kFarSideStandMetres = 0.2f;

int NearestLane(float y) {
    // Gives the index of the lane with the smallest height gap, the first of them if two are
    // equal. There must be at least one lane.
    const auto& lanes = Environment::Instance->lanes;
    const auto gap = [y](const LaneSpecification& lane) { return std::abs(lane.y - y); };
    return static_cast<int>(std::ranges::min_element(lanes, {}, gap) - lanes.begin());
}

}  // namespace

void StoryOnFootHero::Describe(Schema& schema) {
    schema.Field("animator", animator);
    schema.Field("box", box);
    schema.Field("meal", meal);
    schema.Field("walkingSpeed", walkingSpeed);
    schema.Field("hopOnDistance", hopOnDistance);
    schema.Field("takeOffBikeClips", takeOffBikeClips);
    schema.Field("hopOnBikeClips", hopOnBikeClips);
    schema.Field("collectCoinClips", collectCoinClips);
    schema.Field("takeOffSound", takeOffSound);
    schema.Field("hopOnSound", hopOnSound);
}

void StoryOnFootHero::Activate(HeroController& parkedRider) {
    rider = &parkedRider;
    GetNode().SetParent(nullptr);
    startingPosition = GetNode().Position();
    hasBox = true;
    const bool isMeal = StoryModeGamePlay::CurrentGameplay() == DeliveryType::KavexFood;
    box->SetShown(!isMeal);
    meal->SetShown(isMeal);
    faceDir = 1;
    // A drag from before the dismount is dropped; a new press is needed to lead him.
    dragStart.reset();
    isLedByPlayer = false;
    GetNode().Show();
    StartRoutine(JumpOff());
    DialogueEngine::AddClip(takeOffBikeClips);
}

void StoryOnFootHero::Deactivate() {
    GetNode().Hide();
}

void StoryOnFootHero::Delivered() {
    hasBox = false;
    box->Hide();
    meal->Hide();
    animator->SetBool("HasBox", false);
    ShowErrand();
}

void StoryOnFootHero::HopOn(Callback<> onDone) {
    isLedByPlayer = false;
    StartRoutine(ReturnToBike(std::move(onDone)));
}

Routine StoryOnFootHero::JumpOff() {
    Mixer::Play(takeOffSound);
    co_await Jump(startingPosition + Vector3{0, 0, kJumpOffDepth});
    isLedByPlayer = true;
}

// Takes onDone by value, because the routine outlives the call of HopOn and uses it at the very
// end.
Routine StoryOnFootHero::ReturnToBike(Callback<> onDone) {
    const Vector3 bike = BikePosition();
    const Vector3 start = GetNode().Position();
    // With the bike at height 1, he goes to 0.4 from a start at 0.5, which is below 0.7, and to
    // 1.2 from a start at 0.8.
    const float side = start.y < bike.y - kNearSideMetres ? kNearSideStandMetres : kFarSideStandMetres;
    const Vector3 target{startingPosition.x, bike.y + side, startingPosition.z + side};
    // Straight-line distance at walkingSpeed.x. If he is already there the duration is 0, the loop
    // is skipped and nothing is divided by it.
    const float duration = (target - start).XY().Length() / walkingSpeed.x;

    faceDir = target.x < start.x ? -1 : 1;
    animator->SetBool("IsWalking", true);
    for (float time = 0; time < duration; time += Time::Delta()) {
        const Vector3 position = Lerp(start, target, time / duration);
        Stand({position, FootingAt(position.XY()).scale});
        co_await NextStep{};
    }
    faceDir = 1;
    // The loop ends short of the target, so he is set on it here, at the size of the lane
    // manager's node.
    Stand({target, rider->LaneManager().GetNode().LocalScale().y});
    animator->SetBool("IsWalking", false);
    co_await Seconds{kPauseBeforeJumpSeconds};

    animator->SetTrigger("HopOn");
    Mixer::Play(hopOnSound);
    DialogueEngine::AddClip(hopOnBikeClips);
    co_await Jump(bike + Vector3{0, 0, kJumpOnDepth});
    co_await Seconds{kSettleInSaddleSeconds};
    onDone();
}

Routine StoryOnFootHero::Jump(Vector3 landing) {
    const Vector3 start = GetNode().Position();
    for (float time = 0; time < kJumpSeconds; time += Time::Delta()) {
        const float flow = time / kJumpSeconds;
        // A parabola that is 0 at both ends and highest midway: a flow of 0.25 gives 0.15 metres
        // and one of 0.5 gives 0.2.
        const float height = kJumpHeightMetres * 4 * flow * (1 - flow);
        GetNode().SetPosition(Lerp(start, landing, flow) + Vector3{0, height, 0});
        co_await NextStep{};
    }
    GetNode().SetPosition(landing);
}

void StoryOnFootHero::Update() {
    // With time at a standstill presses are ignored too, so one made then starts no drag.
    if (Time::Delta() == 0) return;
    // Noted even while he is not led, so a press made during the jump off leads him on landing if
    // it is still held.
    if (Input::PointerDown()) dragStart = Input::PointerPosition();
    if (!Input::PointerHeld()) dragStart.reset();
    if (!isLedByPlayer) return;
    FollowDrag();
    ShowErrand();
}

void StoryOnFootHero::FollowDrag() {
    const Vector2 pull = dragStart ? Input::PointerPosition() - *dragStart : Vector2{};
    const bool isWalking = pull.Length() >= kDeadZonePixels;
    animator->SetBool("IsWalking", isWalking);
    // A purely vertical pull keeps the way he faced, where copysign would pick a side from the
    // sign of the zero.
    if (pull.x != 0) faceDir = std::copysign(1.0f, pull.x);
    Stand({GetNode().Position(), GetNode().LocalScale().y});
    if (!isWalking) return;
    // The pull is at least as long as the dead zone here, so its length is not 0. Dividing by it
    // makes the pace independent of how far he is dragged: (30, 40) becomes (0.6, 0.8).
    Step(pull / pull.Length());
    TakeCoins();
}

// He slides along whatever is in his way, and can always leave a spot that a car has driven onto.
void StoryOnFootHero::Step(Vector2 direction) {
    const Vector3 here = GetNode().Position();
    const Vector2 next = here.XY() + direction * walkingSpeed * Time::Delta();
    // Tries the whole step, then its x part, then its y part, and takes the first that will do; if
    // none does, he stays.
    for (const Vector2 point : {next, Vector2{next.x, here.y}, Vector2{here.x, next.y}}) {
        const Footing footing = FootingAt(point);
        if (IsOkToMoveHere(footing.position) || !IsOkToMoveHere(here)) return Stand(footing);
    }
}

void StoryOnFootHero::Stand(const Footing& footing) {
    GetNode().SetPosition(footing.position);
    GetNode().SetLocalScale({footing.scale * faceDir, footing.scale});
}

// Clamps a point to the road and the view, then derives depth and size from its height. With lanes
// at heights 0 and 2 and depths 0 and 4, heights run from -0.4 to 2.4, and height 1 gives depth 2
// and a size halfway between. It needs two lanes of different height, or the slope would divide by
// 0.
StoryOnFootHero::Footing StoryOnFootHero::FootingAt(Vector2 point) const {
    const Environment& street = *Environment::Instance;
    const LaneSpecification& farthest = street.lanes.front();
    const LaneSpecification& nearest = street.lanes.back();
    const float yMin = nearest.y - kMetresBeyondOuterLanes;
    const float yMax = farthest.y + kMetresBeyondOuterLanes;
    const float depthPerMetre = (farthest.z - nearest.z) / (farthest.y - nearest.y);

    const Rect view = street.View();
    const float x =
        std::clamp(point.x, view.Left() + kMetresFromViewEdge, view.Right() - kMetresFromViewEdge);
    const float y = std::clamp(point.y, yMin, yMax);
    return {{x, y, nearest.z + (y - nearest.y) * depthPerMetre},
            Lerp(nearest.scale, farthest.scale, (y - yMin) / (yMax - yMin))};
}

bool StoryOnFootHero::IsOkToMoveHere(Vector3 next) const {
    const Environment& street = *Environment::Instance;
    const int lane = NearestLane(next.y);
    if (std::abs(street.lanes[lane].y - next.y) >= kHalfLaneMetres) return true;
    // A bike at x 10 blocks its own lane from 9.5 to 11.9.
    const bool isOnBike = lane == rider->Lane() &&
                          MathHelper::IsInRange(next.x - BikePosition().x, kBikeRearMetres, kBikeFrontMetres);
    return !isOnBike && street.GetObstaclesInTheWay(lane, next.x, next.x).empty();
}

bool StoryOnFootHero::IsCloseToBike(Vector3 pos) const {
    const Vector3 gap = BikePosition() - pos;
    return std::abs(gap.x) < hopOnDistance.x && std::abs(gap.y) < hopOnDistance.y;
}

Vector3 StoryOnFootHero::BikePosition() const {
    return rider->LaneManager().GetNode().Position();
}

void StoryOnFootHero::ShowErrand() const {
    using Errand = GameplayUIStory::Errand;
    const Vector3 here = GetNode().Position();
    GameplayUIStory& ui = *GameplayUIStory::Instance;
    if (!hasBox) return ui.ShowErrand(IsCloseToBike(here) ? Errand::HopOn : Errand::WalkToBike);
    const bool hasArrived = StoryGameplayEnvironment::Instance->dropOffArea->IsInArea(here);
    ui.ShowErrand(hasArrived ? Errand::Deliver : Errand::WalkToDropOff);
}

// On foot a coin is worth its whole value.
void StoryOnFootHero::TakeCoins() {
    const Vector3 here = GetNode().Position();
    for (Coin* coin : Environment::Instance->GetCollectedCoins(NearestLane(here.y), here.x - kCoinReachMetres,
                                                               here.x + kCoinReachMetres)) {
        // This runs on each walking frame, so a coin already taken may still be in reach and must
        // not pay twice.
        if (coin->AlreadyTaken()) continue;
        if (Time::Now() - lastCollectCoinDialogueTime > kSecondsBetweenCoinRemarks) {
            // The clock restarts whether or not a remark follows, so there is one draw at even
            // odds per pause, not one per coin.
            lastCollectCoinDialogueTime = Time::Now();
            if (Random::Value() < kCoinRemarkChance) DialogueEngine::AddClip(collectCoinClips);
        }
        coin->DoInteract();
        GameController::Instance->EarnedMoney(coin->value);
        User::CurrentUser->AddCoins(coin->value);
    }
}

}  // namespace zarvo
