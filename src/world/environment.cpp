/*
 * Keeps the lane table and the lists of coins, obstacles and NPCs that are on the road, and
 * answers which of them touch a span of a lane. Obstacles and NPCs enter and leave the lists from
 * their own activation hooks, so a query sees just what has announced itself. OnCreate publishes
 * the instance that those hooks go through, and Start then joins the scene to the run or, without
 * a game controller, loads the game.
 */
#include "world/environment.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/content/template.h"
#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "ride/camera/camera_info.h"
#include "ride/camera/camera_manager.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/game_controller.h"
#include "shell/scenes/scene.h"
#include "shell/scenes/scene_names.h"
#include "world/environment_object.h"
#include "world/obstacle.h"
#include "world/people/npc.h"
#include "world/people/story_hitchhiker.h"
#include "world/pickups/coin.h"
#include "world/scenery/background_layer.h"
#include "world/wheel_tracks.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Environment);

namespace {

constexpr float kWalkInMetresBeyondView = 3;

// The search keeps one entry per object; without it, activating an object that is still listed
// would make a query return it twice.
template <class T>
void Enlist(std::vector<Ref<T>>& list, T& object) {
    if (std::ranges::count(list, Ref<T>(&object)) == 0) list.push_back(&object);
}

// The result is a separate vector, so a caller may activate or deactivate objects while walking
// through it. Empty references are skipped before they are used, and the filter sees only objects
// that already touch the span.
template <class T, class Filter>
std::vector<T*> Touching(const std::vector<Ref<T>>& list, int lane, float startX, float endX, Filter counts) {
    std::vector<T*> found;
    for (const Ref<T>& object : list) {
        if (object && object->IsInContactArea(lane, startX, endX) && counts(*object))
            found.push_back(object.Get());
    }
    return found;
}

constexpr auto kAny = [](const EnvironmentObject&) { return true; };

}  // namespace

void LaneSpecification::Describe(Schema& schema) {
    schema.Field("y", y);
    schema.Field("z", z);
    schema.Field("scale", scale);
    schema.Field("isStreetLane", isStreetLane);
    schema.Field("extraSpeed", extraSpeed);
    schema.Field("isReverseLane", isReverseLane);
}

void Environment::Describe(Schema& schema) {
    schema.Field("environment", environment);
    schema.Field("cameraManager", cameraManager);
    schema.Field("lanes", lanes);
    schema.Field("DefaultLane", DefaultLane);
    schema.Field("sideWalkText", sideWalkText);
    schema.Field("wheelTracks", wheelTracks);
    schema.Field("heroControllerTemplate", heroControllerTemplate);
    schema.Field("musicClips", musicClips);
}

void Environment::OnCreate() {
    Instance = this;
    layers = GetNode().GetAllInChildren<BackgroundLayer>();
}

// The early return matters: Gameplay::Instance is used only when a game controller exists.
// EnvironmentLoaded comes before Begin, so that an override of Begin can count on what the run has
// set up.
void Environment::Start() {
    if (!GameController::Instance) {
        SetEnabled(false);
        Scene::SetSelectedEnvironment(environment);
        Scene::LoadGame(Scenes::Gameplay);
        return;
    }
    Gameplay::Instance->EnvironmentLoaded(*this);
    Begin();
}

std::vector<Coin*> Environment::GetCollectedCoins(int lane, float startX, float endX) const {
    return Touching(activeCoins, lane, startX, endX, kAny);
}

std::vector<Obstacle*> Environment::GetObstaclesInTheWay(int lane, float startX, float endX,
                                                         const Obstacle* exceptFor) const {
    return Touching(activeObstacles, lane, startX, endX, [exceptFor](const Obstacle& obstacle) {
        return obstacle.IsActive() && obstacle.collidingType == ObstacleCollidingType::Collider &&
               &obstacle != exceptFor;
    });
}

// The lanes are taken to be neighbours. The smaller number names the gap from either side, so
// moving from 2 to 3 or from 3 to 2 searches lane 2, while 1 to 3 would search only the gap at 1.
std::vector<Obstacle*> Environment::GetObstaclesBetweenLanes(int prevLane, int nextLane, float startX,
                                                             float endX) const {
    return Touching(activeObstacles, std::min(prevLane, nextLane), startX, endX,
                    [](const Obstacle& obstacle) {
                        return obstacle.collidingType == ObstacleCollidingType::BetweenLanes;
                    });
}

std::vector<NPC*> Environment::GetNPCsInTheWay(int lane, float startX, float endX) const {
    return Touching(activeNPCs, lane, startX, endX, kAny);
}

void Environment::CoinActivated(Coin& coin) {
    Enlist(activeCoins, coin);
}

void Environment::CoinDeactivated(Coin& coin) {
    std::erase(activeCoins, &coin);
}

void Environment::ObstacleActivated(Obstacle& obstacle) {
    Enlist(activeObstacles, obstacle);
}

void Environment::ObstacleDeactivated(Obstacle& obstacle) {
    std::erase(activeObstacles, &obstacle);
}

void Environment::NPCActivated(NPC& npc) {
    Enlist(activeNPCs, npc);
}

void Environment::NPCDeactivated(NPC& npc) {
    std::erase(activeNPCs, &npc);
}

Rect Environment::View() const {
    return cameraManager->cameraInfo->CameraBounds();
}

void Environment::MoveLayers(Vector3 moveAmount) {
    for (const auto& layer : layers) layer->Move(moveAmount);
}

// Scales the offset from the view's centre to the canvas: with a view 20 wide centred on x = 100,
// a point at 105 gives 0.25, which is 200 on a canvas 800 wide. Points outside the view land
// beyond half the canvas size.
Vector2 Environment::GetScreenPos(Vector3 worldPos) const {
    const Rect view = View();
    const Vector2 fromCenter = worldPos.XY() - view.Center();
    return Vector2{fromCenter.x / view.width, fromCenter.y / view.height} * Canvas::ScreenSize();
}

// Needs a current rider, whose lane is read once, at the call. The subscription captures the
// template and the callback by value, because the parameters are gone by the time OnDone is
// raised.
void Environment::ShowStoryHitchhiker(const Template& person, Template conversationTemplate,
                                      Callback<> conversationDoneMethod) {
    auto& walker = person.Instantiate<StoryHitchhiker>(&GetNode());
    walker.Activate(View().Right() + kWalkInMetresBeyondView, Gameplay::CurrentHero()->Lane());
    walker.OnDone.Subscribe(this, [conversationTemplate, conversationDoneMethod] {
        GameController::Instance->LoadConversation(conversationTemplate, conversationDoneMethod);
    });
}

}  // namespace zarvo
