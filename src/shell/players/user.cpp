/*
 * Loads, changes and stores the profile of the current player, and keeps the list of players on
 * the device. Load points PlayerData at the player, builds the profile from the stored values,
 * publishes it as CurrentUser and then raises OnLoad. Setters write to the store before they raise
 * their events, so a listener finds both the object and the store up to date. Coin changes all
 * pass through ChangeCoins, and the boolean flags share one stored word.
 */
#include "shell/players/user.h"

#include <limits>
#include <memory>

#include "economy/quests/quest_manager.h"
#include "platform/core/per_game.h"
#include "platform/storage/settings.h"
#include "shell/game_controller.h"
#include "shell/helpers/math_helper.h"
#include "shell/helpers/strings.h"
#include "shell/players/nick_name_settings.h"
#include "shell/players/player_data.h"
#include "shell/windows/common_ui.h"
#include "text/player_name.h"
#include "text/text_dictionary.h"

namespace zarvo {
namespace {

using platform::Settings;

constexpr std::string_view kLastUserKey = "LastUser";
constexpr std::string_view kUsersListKey = "userslist";
constexpr std::string_view kHeardDialoguesKey = "startdialogs";
constexpr std::string_view kUnusedHeadStartKey = "headstart";
// Leaves room in an int for all that can still be earned.
constexpr int kMostStoredXp = 1'000'000'000;

// The factors and these events live beside the profile, so they survive a Load that replaces it.
struct Players {
    std::unique_ptr<User> current;
    float coinsK = 1;
    float pricesK = 1;
    platform::Event<const std::string&> onLoad;
    platform::Event<> onPricesChanged;
};

Players& ThePlayers() {
    return platform::PerGame<Players>();
}

// Needs the title list to be present and to hold at least one title, as clamp requires a lower
// bound no greater than the upper one.
int ValidLevel(int level) {
    return std::clamp(level, 0, NickNameSettings::Instance->LastLevel());
}

}  // namespace

User::User(const std::string& username) : enteredName(username), name(ShownName(username)) {
    LoadInfo();
    LoadItems();
    LoadMorgageInfo();
}

User& User::Load(const std::string& username) {
    Settings::SetString(kLastUserKey, username);
    // The prefix must be set before the constructor runs, because that reads every value through
    // PlayerData.
    PlayerData::SetUsername(username);
    // The new profile is built before reset destroys the old one. References to the old user are
    // invalid from here on. The constructor is private, which rules out make_unique.
    ThePlayers().current.reset(new User(username));
    CurrentUser = ThePlayers().current.get();
    GameController::Instance->OnGameStarted.Subscribe(CurrentUser.Get(), &User::PlayedARound);
    // Done before OnLoad is raised, so listeners already see the returned coins.
    CurrentUser->GiveBackUnusedHeadStart();
    OnLoad().Raise(CurrentUser->Name());
    return *CurrentUser;
}

User& User::Register(const std::string& username, bool isMale) {
    AddUserToList(username);
    PlayerData::SetUsername(username);
    // Written ahead of Load, which reads the gender into the new profile.
    PlayerData::SetInt("gender", isMale);
    return Load(username);
}

std::string User::LastUser() {
    return Settings::GetString(kLastUserKey);
}

std::vector<std::string> User::GetUsersList() {
    return SplitNonEmpty(Settings::GetString(kUsersListKey), kNameSeparator);
}

void User::AddUserToList(const std::string& newUser) {
    std::string list = Settings::GetString(kUsersListKey);
    // A list stored without a separator at its end gets one here, or its last name would run
    // together with the new one.
    if (!list.empty() && !list.ends_with(kNameSeparator)) list += kNameSeparator;
    Settings::SetString(kUsersListKey, list + newUser + kNameSeparator);
}

bool User::HasUser(std::string_view username) {
    return std::ranges::count(GetUsersList(), ToLower(username), ToLower) > 0;
}

// Different typed names can fold to the same prefix, and such players would overwrite each other's
// values. HasUser cannot detect this, as it compares the names themselves.
bool User::WouldShareSave(std::string_view username) {
    const auto prefixOf = MathHelper::ConvertUnicodeNameToAsciiName;
    return std::ranges::count(GetUsersList(), prefixOf(username), prefixOf) > 0;
}

void User::HandDeviceFlagToPlayers(std::string_view key) {
    if (!Settings::HasKey(key)) return;
    if (Settings::GetInt(key) == 1) {
        for (const std::string& player : GetUsersList()) PlayerData::SetInt(player, key, 1);
    }
    // Deleting the device key makes the handover happen once: later calls return at the first
    // check, so they cannot set the flag again for a player who has since changed it.
    Settings::Delete(key);
}

platform::Event<const std::string&>& User::OnLoad() {
    return ThePlayers().onLoad;
}

float User::CoinsK() {
    return ThePlayers().coinsK;
}

float User::PricesK() {
    return ThePlayers().pricesK;
}

void User::SetCoinsK(float factor) {
    ThePlayers().coinsK = factor;
    OnPricesChanged().Raise();
}

void User::SetPricesK(float factor) {
    ThePlayers().pricesK = factor;
    OnPricesChanged().Raise();
}

platform::Event<>& User::OnPricesChanged() {
    return ThePlayers().onPricesChanged;
}

// Brings stored values back into range: coins of -5 become 0, and level 12 becomes 9 if that is
// the last level.
void User::LoadInfo() {
    coins = std::max(PlayerData::GetInt("_coins", 0), 0);
    isMale = PlayerData::GetInt("gender", 1) == 1;
    level = ValidLevel(PlayerData::GetInt("_level", 0));
    xp = std::clamp(PlayerData::GetInt("_xp", 0), 0, kMostStoredXp);
    email = PlayerData::GetString("_email", "");
    freeCoins = BitwiseFlag(PlayerData::GetInt("freecoins", 0));
}

void User::SaveInfo() const {
    PlayerData::SetInt("_coins", coins);
    PlayerData::SetInt("_ismale", isMale);
    PlayerData::SetInt("_level", level);
    PlayerData::SetInt("_xp", xp);
    PlayerData::SetString("_email", email);
}

void User::SetName(std::string shownName) {
    name = std::move(shownName);
    OnNameChanged.Raise();
}

bool User::HasEnglishName() const {
    return IsEnglishName(enteredName);
}

const std::string& User::FriendlyName() const {
    return TextDictionary::Instance->FriendlyName();
}

const std::string& User::BroSisText() const {
    return TextDictionary::Instance->BrosisText();
}

void User::SetIsMale(bool value) {
    isMale = value;
    SaveInfo();
}

void User::SetEmail(std::string value) {
    email = std::move(value);
    SaveInfo();
}

// Kept without a player prefix, so the answer is shared by all players on the device.
bool User::IsRated() const {
    return Settings::GetInt("rate") == 1;
}

void User::SetIsRated(bool value) {
    Settings::SetInt("rate", value);
}

void User::SetCoins(std::int64_t value) {
    const int amount = static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
    // Only a rise counts as earned: going from 200 to 350 coins reports 150, and spending reports
    // nothing. This must come before ChangeCoins, which overwrites the old amount.
    if (amount > coins) QuestManager::Instance->EarnedMoney(amount - coins);
    ChangeCoins(amount);
}

// Adds in 64 bits, so a sum beyond the largest int is capped instead of overflowing. A negative
// amount adds nothing.
void User::RefundCoins(int amount) {
    ChangeCoins(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{coins} + std::max(amount, 0), 0,
                                                          std::numeric_limits<int>::max())));
}

void User::ChangeCoins(int amount) {
    // An unchanged amount is neither saved nor announced.
    if (amount == coins) return;
    coins = amount;
    SaveInfo();
    OnCoinsChanged.Raise();
}

void User::SetUnusedHeadStartCoins(int price) {
    if (price > 0) return PlayerData::SetInt(kUnusedHeadStartKey, price);
    if (PlayerData::GetInt(kUnusedHeadStartKey, 0) != 0) PlayerData::DeleteKey(kUnusedHeadStartKey);
}

// The game was closed between paying for a head start and riding off with it.
void User::GiveBackUnusedHeadStart() {
    const int price = PlayerData::GetInt(kUnusedHeadStartKey, 0);
    if (price == 0) return;
    RefundCoins(price);
    SetUnusedHeadStartCoins(0);
}

// Sets the experience without touching the level; only EarnXp climbs the titles.
void User::SetXp(int value) {
    xp = value;
    SaveInfo();
}

void User::SetLevel(int value) {
    // The exchange stores the clamped level and returns the old one, so a request beyond the last
    // level made at the last level changes nothing and raises no event.
    if (std::exchange(level, ValidLevel(value)) == ValidLevel(value)) return;
    SaveInfo();
    OnLevelChanged.Raise();
}

// One gain can pass several titles. If the next ones need 100, 250 and 500 points, going from 90
// to 300 climbs two levels and stops at 500. The event is raised once, after the final level is
// saved.
void User::EarnXp(int amount) {
    xp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{xp} + amount, 0, kMostStoredXp));
    const NickNameSettings& titles = *NickNameSettings::Instance;
    int reached = level;
    for (int points = titles.PointsNeededAfter(reached); points >= 0 && xp >= points;
         points = titles.PointsNeededAfter(reached))
        ++reached;
    const int before = std::exchange(level, reached);
    SaveInfo();
    if (level != before) OnLevelChanged.Raise();
}

void User::Buy(int price, const Action& success, const Action& failed) {
    // Having exactly the price is enough.
    if (coins < price) {
        if (failed) failed();
        CommonUI::Instance->BuyCoins();
        return;
    }
    // The coins are taken before success runs, so the callback sees the reduced amount.
    SetCoins(std::int64_t{coins} - price);
    if (success) success();
}

// The free coin, story, balance and mute flags are bits of one int, so the whole word is written
// each time. The highest bit used is 30, which stays clear of the sign bit.
void User::SetFlag(int bit, bool value) {
    freeCoins.Set(bit, value);
    PlayerData::SetInt("freecoins", freeCoins.ToInt());
}

void User::SetIsMute(bool value) {
    SetFlag(kMuteBit, value);
    GameController::Instance->SetMute(value);
}

float User::MusicVolume() const {
    return PlayerData::GetFloat("mvol", 1);
}

float User::DialogueVolume() const {
    return PlayerData::GetFloat("dvol", 1);
}

float User::OtherSFXVolume() const {
    return PlayerData::GetFloat("ovol", 1);
}

// The stored volume is held within 0 to 1, so 1.2 is kept as 1. A player who never set one gets 1.
void User::SetMusicVolume(float value) {
    PlayerData::SetFloat("mvol", platform::Clamp01(value));
    GameController::Instance->SetMusicVolume(value);
}

void User::SetDialogueVolume(float value) {
    PlayerData::SetFloat("dvol", platform::Clamp01(value));
    GameController::Instance->SetDialogueVolume(value);
}

void User::SetOtherSFXVolume(float value) {
    PlayerData::SetFloat("ovol", platform::Clamp01(value));
    GameController::Instance->SetEnvironmentSoundsVolume(value);
}

bool User::AlreadyHeardDialogue(std::string_view filename) const {
    return PlayerData::GetString(kHeardDialoguesKey, "").find(filename) != std::string::npos;
}

// Appends to a comma-separated list: "a" followed by "b" is stored as "a,b". Nothing is checked
// for repeats, so callers that want each name once should ask AlreadyHeardDialogue first.
void User::HeardDialogue(std::string_view filename) {
    std::string heard = PlayerData::GetString(kHeardDialoguesKey, "");
    if (!heard.empty()) heard += ',';
    PlayerData::SetString(kHeardDialoguesKey, heard.append(filename));
}

}  // namespace zarvo
