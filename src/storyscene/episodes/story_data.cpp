/*
 * Keeps the player's place as an episode and a check point number in PlayerData, and rebuilds the
 * event registry from it. Start reads the place and hands it to Play, which stores it, empties
 * EventManager's list and replays the earlier names. New names come back from EventManager through
 * AddEvent, to be filed under the current check point. ReachCheckPoint stores the next place, if
 * there is one, and tells its listeners. With IsDebug set, the place is read from the two D fields
 * instead.
 */
#include "storyscene/episodes/story_data.h"

#include <algorithm>
#include <limits>

#include "platform/content/schema.h"
#include "shell/players/player_data.h"
#include "shell/players/user.h"
#include "storyscene/events/event_manager.h"

namespace zarvo {
namespace {

constexpr char kEpisodeKey[] = "_Story_CurrentEpisode";
constexpr char kCheckPointKey[] = "_Story_CurrentCheckPoint";
constexpr char kReceiptKey[] = "_Story_Receipt";
// These two keys take no SaveName prefix, since static functions use them without a StoryData
// object.
constexpr char kBoxKey[] = "SfandBoxPurchased";
constexpr char kFoodKey[] = "SfandFoodPurchased";

}  // namespace

REGISTER_COMPONENT(StoryData);

void StoryData::Episode::CheckPoint::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
    schema.Field("InGameTask", InGameTask);
    schema.Field("SpawnCustomPos", SpawnCustomPos);
    schema.Field("CustomX", CustomX);
    schema.Field("EnvironmentIndex", EnvironmentIndex);
}

void StoryData::Episode::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
    schema.Field("CheckPoints", CheckPoints);
    schema.Field("Data", Data);
}

std::vector<std::string> StoryData::Episode::GetAllEvents() const {
    // GetEvents takes indexes strictly below its argument, so the largest int lets every real
    // check point through.
    return Data.GetEvents(std::numeric_limits<int>::max());
}

void StoryData::Describe(platform::Schema& schema) {
    schema.Field("SaveName", SaveName);
    schema.Field("Episodes", Episodes);
    schema.Field("IsDebug", IsDebug);
    schema.Field("CurrentEpisodeD", CurrentEpisodeD);
    schema.Field("CurrentCheckPointD", CurrentCheckPointD);
    schema.Action("SetSfandFoodPurchased", [](bool isPurchased) { SetSfandFoodPurchased(isPurchased); });
}

void StoryData::Start() {
    const platform::Ref<User> user = User::CurrentUser;
    if (!user) return;
    // The bike is granted and selected only when it is lacking, so a later start leaves the
    // player's own selection alone.
    if (!user->HasItem(StoreCategories::BikesStory, 0)) {
        user->BoughtItem(StoreCategories::BikesStory, 0);
        user->ItemSelected(StoreCategories::BikesStory, 0);
    }
    Play(CurrentEpisode(), CurrentCheckPoint());
}

int StoryData::CurrentEpisode() const {
    // With three episodes, a stored 5 reads as 2 and a stored -1 as 0. Episodes must not be empty:
    // the upper bound would be -1, and std::clamp needs it to be no lower than the lower one.
    return std::clamp(IsDebug ? CurrentEpisodeD : PlayerData::GetInt(SaveName + kEpisodeKey, 0), 0,
                      LastEpisode());
}

int StoryData::CurrentCheckPoint() const {
    // The upper bound belongs to the current episode, so the same stored number can read
    // differently once the episode changes.
    return std::clamp(IsDebug ? CurrentCheckPointD : PlayerData::GetInt(SaveName + kCheckPointKey, 0), 0,
                      LastCheckPoint());
}

void StoryData::SetCurrentEpisode(int episode) {
    PlayerData::SetInt(SaveName + kEpisodeKey, episode);
}

void StoryData::SetCurrentCheckPoint(int checkPoint) {
    PlayerData::SetInt(SaveName + kCheckPointKey, checkPoint);
}

const StoryData::Episode::CheckPoint& StoryData::GetCurrentCheckpoint() const {
    return Episodes.at(CurrentEpisode()).CheckPoints.at(CurrentCheckPoint());
}

bool StoryData::IsEnd() const {
    return CurrentEpisode() == LastEpisode() && CurrentCheckPoint() == LastCheckPoint();
}

void StoryData::Play(int episode, int checkPoint) {
    const std::vector<std::string> names = GetEpisodeEvents(episode, checkPoint);
    SetCurrentEpisode(CurrentEpisodeD = episode);
    SetCurrentCheckPoint(CurrentCheckPointD = checkPoint);
    // The list must be emptied first, because AddEvent announces a name that it still finds there
    // as an update and not as a replayed one.
    EventManager::Instance->Events.clear();
    for (const std::string& name : names) EventManager::Instance->AddEvent(name, true);
}

void StoryData::ReachCheckPoint(bool loadNextCheckpoint) {
    // The receipt covers only the check point being left, so it goes whether or not there is a
    // next one.
    PlayerData::DeleteKey(SaveName + kReceiptKey);
    // From the last check point of episode 0, the place to store is episode 1, check point 0. At
    // the very end of the story neither branch runs.
    if (CurrentCheckPoint() < LastCheckPoint()) {
        SetCurrentCheckPoint(CurrentCheckPoint() + 1);
    } else if (CurrentEpisode() < LastEpisode()) {
        SetCurrentEpisode(CurrentEpisode() + 1);
        SetCurrentCheckPoint(0);
    }
    CurrentEpisodeD = CurrentEpisode();
    CurrentCheckPointD = CurrentCheckPoint();
    if (loadNextCheckpoint) Play(CurrentEpisode(), CurrentCheckPoint());
    // Raised last, after the place is written and any replay is done. It is raised at the end of
    // the story too, with the place unchanged.
    OnReachCheckPoint.Raise(CurrentEpisode(), CurrentCheckPoint());
}

void StoryData::AddEvent(const std::string& eventName) {
    // A name is filed under the check point in which it fired, so a replay for that same check
    // point leaves it out.
    Episodes.at(CurrentEpisode()).Data.AddEvent(CurrentCheckPoint(), eventName);
}

std::vector<std::string> StoryData::GetEpisodeEvents(int episodeIndex, int checkPointIndex) const {
    std::vector<std::string> names;
    // For episode 1 and check point 2, this gives all names of episode 0, then those of check
    // points 0 and 1 of episode 1. An episode index past the last one gives the names of all
    // episodes.
    for (int index = 0; index <= std::min(episodeIndex, LastEpisode()); ++index) {
        const Episode& episode = Episodes[index];
        const auto fired =
            index < episodeIndex ? episode.GetAllEvents() : episode.Data.GetEvents(checkPointIndex);
        names.insert(names.end(), fired.begin(), fired.end());
    }
    return names;
}

void StoryData::KeepReceipt(const std::string& endEvent) {
    PlayerData::SetString(SaveName + kReceiptKey, endEvent);
}

bool StoryData::IsOwed(const std::string& endEvent) const {
    // The receipt must match letter for letter, while the registry is asked without regard to
    // case. Once the end event exists, the purchase has had its effect and nothing is owed.
    return !endEvent.empty() && PlayerData::GetString(SaveName + kReceiptKey, "") == endEvent &&
           !EventManager::Instance->IsExistEvent(endEvent);
}

bool StoryData::SfandBoxPurchased() {
    return PlayerData::GetInt(kBoxKey, 0) == 1;
}

bool StoryData::SfandFoodPurchased() {
    return PlayerData::GetInt(kFoodKey, 0) == 1;
}

void StoryData::SetSfandBoxPurchased(bool isPurchased) {
    PlayerData::SetInt(kBoxKey, isPurchased);
}

void StoryData::SetSfandFoodPurchased(bool isPurchased) {
    PlayerData::SetInt(kFoodKey, isPurchased);
}

void StoryData::HandDeviceUnlocksToPlayers() {
    for (const char* key : {kBoxKey, kFoodKey}) User::HandDeviceFlagToPlayers(key);
}

}  // namespace zarvo
