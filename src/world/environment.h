#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/display_text.h"
#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "shell/scenes/scene_names.h"

namespace zarvo {

class BackgroundLayer;
class CameraManager;
class Coin;
class NPC;
class Obstacle;
class WheelTracks;

// One lane of the road. Its place in the lane table is its number, counted from the top of the screen.
struct LaneSpecification {
    void Describe(platform::Schema& schema);

    float y = 0;
    float z = 0;
    float scale = 1;
    bool isStreetLane = true;
    float extraSpeed = 0;
    bool isReverseLane = false;
};

// The road world of a run: its lanes, camera and background, and whatever stands on the road right now.
// Contact queries take a lane and a closed span along the road.
class Environment : public platform::Component {
public:
    static inline platform::Ref<Environment> Instance;

    void Describe(platform::Schema& schema) override;

    int LaneCount() const { return static_cast<int>(lanes.size()); }
    bool IsInSideWalk(int lane) const { return !lanes.at(lane).isStreetLane; }
    virtual bool CanChangeLaneTo(int /*lane*/, float /*startX*/, float /*endX*/) const { return true; }

    std::vector<Coin*> GetCollectedCoins(int lane, float startX, float endX) const;
    std::vector<Obstacle*> GetObstaclesInTheWay(int lane, float startX, float endX,
                                                const Obstacle* exceptFor = nullptr) const;
    std::vector<Obstacle*> GetObstaclesBetweenLanes(int prevLane, int nextLane, float startX,
                                                    float endX) const;
    std::vector<NPC*> GetNPCsInTheWay(int lane, float startX, float endX) const;

    // An object is listed once, however often it is placed.
    void CoinActivated(Coin& coin);
    void CoinDeactivated(Coin& coin);
    void ObstacleActivated(Obstacle& obstacle);
    void ObstacleDeactivated(Obstacle& obstacle);
    void NPCActivated(NPC& npc);
    void NPCDeactivated(NPC& npc);

    // The part of the world that the camera shows.
    platform::Rect View() const;
    void MoveLayers(platform::Vector3 moveAmount);

    // Where a point of the world lies on the HUD's canvas, counted from its middle.
    platform::Vector2 GetScreenPos(platform::Vector3 worldPos) const;

    // Someone walks up to the rider, and then the conversation plays.
    void ShowStoryHitchhiker(const platform::Template& person, platform::Template conversationTemplate,
                             platform::Callback<> conversationDoneMethod);

    Environments environment = Environments::Tehran;
    platform::Ref<CameraManager> cameraManager;
    std::vector<LaneSpecification> lanes;
    int DefaultLane = 0;
    platform::DisplayText sideWalkText;
    platform::Ref<WheelTracks> wheelTracks;
    platform::Template heroControllerTemplate;
    std::vector<platform::AudioClip> musicClips;  // a place's own tunes, instead of the run's

protected:
    void OnCreate() override;

    // Runs when the scene starts as part of a run, after the play controller has made its rider.
    virtual void Begin() {}

private:
    void Start() final;

    std::vector<platform::Ref<BackgroundLayer>> layers;
    std::vector<platform::Ref<Coin>> activeCoins;
    std::vector<platform::Ref<Obstacle>> activeObstacles;
    std::vector<platform::Ref<NPC>> activeNPCs;
};

}  // namespace zarvo
