/*
 * Gives typed access to one SettingsStore per running game, which is made without a file on first
 * use unless Open came earlier. The getters tell the watcher and then look in memory. The setters
 * change memory and leave the saving to Commit.
 */
#include "platform/storage/settings.h"

#include <cmath>
#include <optional>

#include "platform/core/per_game.h"
#include "platform/storage/settings_store.h"

namespace platform {
namespace {

SettingsStore& Store() {
    auto& store = PerGame<std::optional<SettingsStore>>();
    return store ? *store : store.emplace();
}

template <typename T>
T Get(std::string_view key, T fallback, Settings::Type type) {
    if (const auto& watcher = PerGame<Settings::ReadWatcher>()) watcher(key, type);
    // An absent key and a value of another type both end as null here. Nothing is converted: an
    // int stored under the key gives GetFloat its fallback.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, Type::Int);
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float value = Get(key, fallback, Type::Float);
    return std::isfinite(value) ? value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), Type::String);
}

void Settings::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool Settings::HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void Settings::Delete(std::string_view key) {
    Store().Delete(key);
}

void Settings::DeleteAll() {
    Store().DeleteAll();
}

std::string Settings::FileIn(const std::string& dataFolder) {
    return dataFolder + "/settings.db";
}

void Settings::Open(const std::string& dataFolder, std::function<bool()> mayWrite) {
    // Replaces any earlier store, and with it whatever was set there and not yet committed.
    PerGame<std::optional<SettingsStore>>().emplace(FileIn(dataFolder), std::move(mayWrite));
}

void Settings::Commit() {
    Store().Commit();
}

bool Settings::IsFailingToSave() {
    return Store().IsFailing();
}

void Settings::WatchReads(ReadWatcher watcher) {
    // An empty watcher ends the watching, since Get tests it before each call.
    PerGame<ReadWatcher>() = std::move(watcher);
}

}  // namespace platform
