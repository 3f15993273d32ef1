#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/store_categories.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "shell/helpers/bitwise_flag.h"

namespace zarvo {

class Bike;
class Clothes;
class HeroDresser;
struct StoreItemStruct;

// The ways to free coins. The numbers are bits of the player's stored flag word.
enum class FreeCoinItemType {
    ShareInstagram,
    FollowInstagram,
    LikeFacebook,
    VisitOurGames,
    VideoAd,
    VoteUs,
    UpdateTheGame,
    JoinTelegram
};

// A player's profile: who they are, what they have earned and what they own. Every change is stored at once.
class User final : public platform::Object {
public:
    using Action = std::function<void()>;

    // Empty until the first Load; each Load replaces the profile, and ends the subscriptions to its events.
    static inline platform::Ref<User> CurrentUser;

    // --- The players of this device, by their names as typed

    static User& Load(const std::string& username);
    static User& Register(const std::string& username, bool isMale);
    static std::string LastUser();
    static std::vector<std::string> GetUsersList();
    static void AddUserToList(const std::string& newUser);

    // Without regard to case.
    static bool HasUser(std::string_view username);

    // Whether the name folds to the key prefix of a stored player.
    static bool WouldShareSave(std::string_view username);

    // An int flag that older versions kept once for the whole device becomes the flag of each player known
    // then, so no one loses what was set; players registered later start without it.
    static void HandDeviceFlagToPlayers(std::string_view key);

    // Raised with the shown name at the end of every Load.
    static platform::Event<const std::string&>& OnLoad();

    static float CoinsK();
    static float PricesK();
    static void SetCoinsK(float factor);
    static void SetPricesK(float factor);
    static platform::Event<>& OnPricesChanged();

    // --- Identity

    const std::string& EnteredName() const { return enteredName; }
    const std::string& Name() const { return name; }  // in display order
    void SetName(std::string shownName);
    bool HasEnglishName() const;
    const std::string& FriendlyName() const;
    const std::string& BroSisText() const;
    bool IsMale() const { return isMale; }
    void SetIsMale(bool value);
    const std::string& Email() const { return email; }
    bool HasEmail() const { return !email.empty(); }
    void SetEmail(std::string value);
    bool IsRated() const;
    void SetIsRated(bool value);

    // --- Progress. Coins stay between 0 and the largest int, and the level within the titles.

    int Coins() const { return coins; }
    void SetCoins(std::int64_t value);
    void AddCoins(std::int64_t amount) { SetCoins(coins + amount); }
    // Gives back what was paid: the coins return without counting as earned.
    void RefundCoins(int amount);
    int Xp() const { return xp; }
    void SetXp(int value);
    int Level() const { return level; }
    void SetLevel(int value);
    // Adds experience, and a level for every title that it reaches.
    void EarnXp(int amount);

    // The price of a head start that is paid for and not yet ridden; 0 for none. The coins come back when the
    // player is loaded again.
    void SetUnusedHeadStartCoins(int price);

    // With too few coins `failed` runs and the more-coins window opens.
    void Buy(int price, const Action& success, const Action& failed = {});
    void Buy(const StoreItemStruct& item, const Action& success, const Action& failed = {});

    // --- Items and paints

    bool HasItem(StoreCategories category, int itemIndex) const;
    bool HasItem(StoreItemRefrence item) const { return HasItem(item.category, item.itemIndex); }
    void BoughtItem(StoreCategories category, int itemIndex);
    void BoughtItem(const StoreItemStruct& item);
    int GetSelectedItem(StoreCategories category) const;
    bool IsItemSelected(StoreCategories category, int itemIndex) const {
        return GetSelectedItem(category) == itemIndex;
    }
    void ItemSelected(StoreCategories category, int itemIndex);
    void ItemSelected(const StoreItemStruct& item);
    void SaveAllItems() const;
    void SaveAllSelectedItems() const;

    bool HasBikeColor(int bikeIndex, int colorIndex) const { return bikeColors.at(bikeIndex)[colorIndex]; }
    void BikeColorBought(int bikeIndex, int colorIndex);
    int GetSelectedBikeColor(int bikeIndex) const { return selectedBikeColors.at(bikeIndex); }
    void BikeColorSelected(int bikeIndex, int colorIndex);
    void SaveBikeColors(int bikeIndex) const;
    void SaveAllBikeColors() const;

    // --- Making the courier

    Bike& InstantiateSelectedBike() const;
    Bike& InstantiateSelectedBikeStory() const;
    Clothes* InstantiateSelectedClothes(StoreCategories category) const;  // null for going without
    void DressUp(HeroDresser& dresser) const;
    void DressUp(HeroDresser& dresser, StoreCategories category) const;
    platform::AudioClip GetSelectedHornClip() const;

    // --- The instalment purchase; there is at most one

    bool HasMorgageItem() const { return morgageItem.has_value(); }
    StoreItemRefrence MorgageItem() const { return morgageItem.value(); }
    bool IsThisMorgageItem(StoreCategories category, int itemIndex) const;
    int EveryPaymentAmount() const { return everyPaymentAmount; }
    int PaymentsRemained() const { return paymentsRemained; }

    // 0 when a payment is due, and below 0 when it is overdue.
    int RoundsUntilNextPayment() const { return roundsUntilNextPayment; }

    void BuyByMorgage(const StoreItemStruct& item, int firstPayment, int everyPayment, int paymentsCount,
                      const Action& success, const Action& failed = {});
    void PayMorgage(const Action& success, const Action& failed = {});

    // Ends the instalments and makes the item the player's own, once the rest has been paid.
    void CancelMorgage();
    void PlayedARound();

    // --- Flags and sound

    bool IsFreeCoinAvailable(FreeCoinItemType item) const { return !freeCoins[static_cast<int>(item)]; }
    void FreeCoinCollected(FreeCoinItemType item) { SetFlag(static_cast<int>(item), true); }
    bool IsStoryEnded() const { return freeCoins[kStoryEndedBit]; }
    void SetIsStoryEnded(bool value) { SetFlag(kStoryEndedBit, value); }
    bool DoesKnowMoveBalance() const { return freeCoins[kKnowsMoveBalanceBit]; }
    void SetDoesKnowMoveBalance(bool value) { SetFlag(kKnowsMoveBalanceBit, value); }
    bool IsMute() const { return freeCoins[kMuteBit]; }
    void SetIsMute(bool value);

    float MusicVolume() const;
    float DialogueVolume() const;
    float OtherSFXVolume() const;
    void SetMusicVolume(float value);
    void SetDialogueVolume(float value);
    void SetOtherSFXVolume(float value);

    // Also true when only a longer name that contains this one was heard.
    bool AlreadyHeardDialogue(std::string_view filename) const;
    void HeardDialogue(std::string_view filename);

    platform::Event<> OnCoinsChanged;
    platform::Event<> OnNameChanged;
    platform::Event<> OnLevelChanged;
    platform::Event<StoreCategories, int> OnBuySomething;
    platform::Event<StoreCategories, int> OnSelectedItemChanged;
    platform::Event<int, int> OnBuyBikeColor;  // bike, paint
    platform::Event<int, int> OnSelectedBikeColorChanged;

private:
    static constexpr int kStoryEndedBit = 28;
    static constexpr int kKnowsMoveBalanceBit = 29;
    static constexpr int kMuteBit = 30;

    explicit User(const std::string& username);

    void LoadInfo();
    void SaveInfo() const;
    void SetFlag(int bit, bool value);
    void ChangeCoins(int amount);
    void GiveBackUnusedHeadStart();
    void LoadItems();
    void SaveItemWord(StoreCategories category, int word) const;
    void SaveSelectedItem(StoreCategories category) const;
    void LoadMorgageInfo();
    void SaveMorgageInfo() const;

    std::string enteredName;
    std::string name;
    std::string email;
    bool isMale = true;
    int coins = 0;
    int xp = 0;
    int level = 0;
    BitwiseFlag freeCoins;

    std::array<std::vector<BitwiseFlag>, kStoreCategories.size()> items;
    std::array<int, kStoreCategories.size()> selectedItemIndexes{};
    std::vector<BitwiseFlag> bikeColors;
    std::vector<int> selectedBikeColors;

    std::optional<StoreItemRefrence> morgageItem;
    int everyPaymentAmount = 0;
    int paymentsRemained = 0;
    int roundsUntilNextPayment = 0;
};

}  // namespace zarvo
