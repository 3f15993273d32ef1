/*
 * Stores a finished mark for each episode in PlayerData. Start keeps the node alive across scenes,
 * then passes each episode's key and StoryData's unlock keys to User.
 */
#include "storyscene/episodes/tovik_data.h"

#include "platform/content/scene_loader.h"
#include "platform/content/schema.h"
#include "shell/players/player_data.h"
#include "shell/players/user.h"
#include "storyscene/episodes/story_data.h"

namespace zarvo {
namespace {

constexpr char kDoneKey[] = "IsDone";

}  // namespace

REGISTER_COMPONENT(TovikData);

void TovikData::Episode::Describe(platform::Schema& schema) {
    schema.Field("Name", Name);
}

bool TovikData::Episode::IsDone() const {
    // A Name of "E01" gives the key "E01IsDone", so renaming an episode loses its mark, and two
    // episodes with the same name would share one.
    return PlayerData::GetInt(Name + kDoneKey, 0) == 1;
}

void TovikData::Episode::SetIsDone(bool isDone) const {
    PlayerData::SetInt(Name + kDoneKey, isDone);
}

void TovikData::Describe(platform::Schema& schema) {
    schema.Field("Episodes", Episodes);
}

void TovikData::Start() {
    platform::SceneLoader::KeepAlive(GetNode());
    // Before any player is loaded.
    for (const Episode& episode : Episodes) User::HandDeviceFlagToPlayers(episode.Name + kDoneKey);
    StoryData::HandDeviceUnlocksToPlayers();
}

}  // namespace zarvo
