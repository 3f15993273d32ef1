#pragma once

#include <string>
#include <vector>

#include "platform/content/display_text.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "storyscene/episodes/check_point_data.h"
#include "storyscene/hook_order.h"

namespace zarvo {

// The player's place in the walk-around story. Only the place is stored: what has happened is rebuilt at
// every scene start, by replaying the event names of the check points before it.
class StoryData final : public platform::Component {
public:
    struct Episode {
        struct CheckPoint {
            void Describe(platform::Schema& schema);

            std::string Name;
            platform::DisplayText InGameTask;
            bool SpawnCustomPos = false;
            float CustomX = 0;
            int EnvironmentIndex = 0;
        };

        void Describe(platform::Schema& schema);
        std::vector<std::string> GetAllEvents() const;

        std::string Name;
        std::vector<CheckPoint> CheckPoints;
        CheckPointData Data;
    };

    static inline platform::Ref<StoryData> Instance;

    void Describe(platform::Schema& schema) override;

    // A stored place that today's episodes lack reads as the nearest one that they have.
    int CurrentEpisode() const;
    int CurrentCheckPoint() const;
    void SetCurrentEpisode(int episode);
    void SetCurrentCheckPoint(int checkPoint);
    const Episode::CheckPoint& GetCurrentCheckpoint() const;
    float GetSpawnPos() const { return GetCurrentCheckpoint().CustomX; }
    bool IsEnd() const;

    // Goes to the beginning of a check point and rebuilds the registry for it.
    void Play(int episode, int checkPoint);
    void ReachCheckPoint(bool loadNextCheckpoint);
    void AddEvent(const std::string& eventName);
    std::vector<std::string> GetEpisodeEvents(int episodeIndex, int checkPointIndex) const;

    // A check point that was left half-way starts over, but its purchase is not charged again: the receipt
    // names the purchase's end event, and is kept until the next check point.
    void KeepReceipt(const std::string& endEvent);
    bool IsOwed(const std::string& endEvent) const;

    // The parcel and food deliveries, which the story unlocks for the current player.
    static bool SfandBoxPurchased();
    static bool SfandFoodPurchased();
    static void SetSfandBoxPurchased(bool isPurchased);
    static void SetSfandFoodPurchased(bool isPurchased);
    static void HandDeviceUnlocksToPlayers();

    platform::Event<int, int> OnReachCheckPoint;  // episode, check point
    std::vector<Episode> Episodes;

private:
    int Priority() const override { return kStoryReplayPriority; }
    void OnCreate() override { Instance = this; }
    void Start() override;

    int LastEpisode() const { return static_cast<int>(Episodes.size()) - 1; }
    int LastCheckPoint() const {
        return static_cast<int>(Episodes.at(CurrentEpisode()).CheckPoints.size()) - 1;
    }

    std::string SaveName;

    // A designer sets these to start at any check point.
    bool IsDebug = false;
    int CurrentEpisodeD = 0;
    int CurrentCheckPointD = 0;
};

}  // namespace zarvo
