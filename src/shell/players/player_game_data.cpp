/*
 * Keeps story progress, event names and flags for the current player, partly in memory and partly
 * in PlayerData. Episode and checkpoint go straight to the store. Events are edited in memory and
 * move only through Load and Save, while flags set here stay in memory and take precedence over
 * stored ones.
 */
#include "shell/players/player_game_data.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/per_game.h"
#include "platform/storage/settings.h"
#include "shell/players/player_data.h"

namespace zarvo::DataTools {
namespace {

constexpr std::string_view kEventsCountKey = "EventsCount";
constexpr std::string_view kEpisodeKey = "CurrentEpisode";
constexpr std::string_view kCheckPointKey = "CurrentCheckPoint";

struct Memory {
    std::string playerName;
    std::vector<std::string> events;
    std::map<std::string, bool> flags;
};

Memory& Kept() {
    return platform::PerGame<Memory>();
}

std::string EventKey(int number) {
    return platform::Format("EventSystem_E{}_Name", number);
}

}  // namespace

// Only remembers the name and drops the flags. Which player's keys are used is decided by
// PlayerData's prefix, and the events change only with Load.
void PlayerGameData::LoadPlayer(std::string_view playerName) {
    Kept().playerName = playerName;
    Kept().flags.clear();
}

const std::string& PlayerGameData::PlayerName() {
    return Kept().playerName;
}

int PlayerGameData::CurrentEpisode() {
    return PlayerData::GetInt(kEpisodeKey, 0);
}

int PlayerGameData::CurrentCheckPoint() {
    return PlayerData::GetInt(kCheckPointKey, 0);
}

void PlayerGameData::SetCurrentEpisode(int value) {
    PlayerData::SetInt(kEpisodeKey, value);
}

void PlayerGameData::SetCurrentCheckPoint(int value) {
    PlayerData::SetInt(kCheckPointKey, value);
}

std::vector<std::string>& PlayerGameData::Events() {
    return Kept().events;
}

void PlayerGameData::Load() {
    Events().clear();
    const int count = PlayerData::GetInt(kEventsCountKey, 0);
    // Settings wants the full key, hence GetKey. Reading stops at the first gap: with a count of 3
    // and no entry 1, only entry 0 is loaded.
    for (int i = 0; i < count && platform::Settings::HasKey(PlayerData::GetKey(EventKey(i))); ++i)
        Events().push_back(PlayerData::GetString(EventKey(i), ""));
}

// Numbers the events from 0 and writes the count last. After a list shrinks from 5 to 3, the keys
// of entries 3 and 4 remain, but the count keeps Load from reading them.
void PlayerGameData::Save() {
    int count = 0;
    for (const std::string& name : Events()) PlayerData::SetString(EventKey(count++), name);
    PlayerData::SetInt(kEventsCountKey, count);
}

// A flag in memory wins even when it is false. Otherwise only a stored 1 means true, and a missing
// key gives false.
bool PlayerGameData::GetBool(const std::string& name) {
    const auto flag = Kept().flags.find(name);
    return flag != Kept().flags.end() ? flag->second : PlayerData::GetInt(name, 0) == 1;
}

void PlayerGameData::SetBool(const std::string& name, bool value) {
    Kept().flags[name] = value;
}

// Setting the count to 0 is enough to empty the stored list, as Load then reads no entry. The
// episode, the checkpoint and the stored flags are left as they are.
void PlayerGameData::ResetCacthes() {
    PlayerData::SetInt(kEventsCountKey, 0);
    Kept().events.clear();
    Kept().flags.clear();
}

}  // namespace zarvo::DataTools
