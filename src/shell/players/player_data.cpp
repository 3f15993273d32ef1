/*
 * Gives each player a separate set of keys in the one settings store. SetUsername folds the typed
 * name to ASCII and keeps it as the prefix, and the short overloads build their keys from it
 * through GetKey. The overloads that take a username fold that name on the spot and leave the
 * current prefix alone.
 */
#include "shell/players/player_data.h"

#include "platform/core/log.h"
#include "platform/core/per_game.h"
#include "platform/storage/settings.h"
#include "shell/helpers/math_helper.h"

namespace zarvo {
namespace {

using MathHelper::ConvertUnicodeNameToAsciiName;
using platform::Settings;

struct Prefix {
    std::string text;
};

// Prefix "ali" and key "_coins" give "ali-_coins". Changing this format would cut players off from
// everything already stored.
std::string KeyOf(std::string_view prefix, std::string_view key) {
    return platform::Format("{}-{}", prefix, key);
}

}  // namespace

// Has to run before any read or write for a player, since the short overloads use whatever prefix
// was set last.
void PlayerData::SetUsername(std::string_view username) {
    platform::PerGame<Prefix>().text = ConvertUnicodeNameToAsciiName(username);
}

const std::string& PlayerData::Username() {
    return platform::PerGame<Prefix>().text;
}

std::string PlayerData::GetKey(std::string_view key) {
    return KeyOf(Username(), key);
}

int PlayerData::GetInt(std::string_view key, int defaultValue) {
    return Settings::GetInt(GetKey(key), defaultValue);
}

float PlayerData::GetFloat(std::string_view key, float defaultValue) {
    return Settings::GetFloat(GetKey(key), defaultValue);
}

std::string PlayerData::GetString(std::string_view key, std::string_view defaultValue) {
    return Settings::GetString(GetKey(key), defaultValue);
}

void PlayerData::SetInt(std::string_view key, int value) {
    Settings::SetInt(GetKey(key), value);
}

void PlayerData::SetFloat(std::string_view key, float value) {
    Settings::SetFloat(GetKey(key), value);
}

void PlayerData::SetString(std::string_view key, std::string_view value) {
    Settings::SetString(GetKey(key), value);
}

void PlayerData::DeleteKey(std::string_view key) {
    Settings::Delete(GetKey(key));
}

// Folds the name just as SetUsername does, so the value lands under the key that the player will
// read once current.
void PlayerData::SetInt(std::string_view username, std::string_view key, int value) {
    Settings::SetInt(KeyOf(ConvertUnicodeNameToAsciiName(username), key), value);
}

float PlayerData::GetFloat(std::string_view username, std::string_view key, float defaultValue) {
    return Settings::GetFloat(KeyOf(ConvertUnicodeNameToAsciiName(username), key), defaultValue);
}

void PlayerData::SetFloat(std::string_view username, std::string_view key, float value) {
    Settings::SetFloat(KeyOf(ConvertUnicodeNameToAsciiName(username), key), value);
}

}  // namespace zarvo
