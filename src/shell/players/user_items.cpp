// What a player owns: items, paints and the instalment purchase.

#include "economy/store/store_db.h"
#include "platform/core/log.h"
#include "shell/players/player_data.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

using platform::Format;

constexpr int kRoundsBetweenPayments = 10;
// Serves both as the stored category of no plan and as the fallback of StoredIndex; real indexes
// start at 0, so it cannot be mistaken for one.
constexpr int kNoMorgage = -1;
// A plan kept by an older version may ask nothing a payment, and so give the item away.
constexpr int kLeastPaymentCoins = 1;

int Number(StoreCategories category) {
    return static_cast<int>(category);
}

// Ownership is one bit per item, packed into words. Word 1 of category 3 is kept under "c0301".
std::string ItemWordKey(StoreCategories category, int word) {
    return Format("c{:02}{:02}", Number(category), word);
}

std::string SelectedItemKey(StoreCategories category) {
    return Format("selectedItemOnCat{}", Number(category));
}

std::string OwnedPaintsKey(int bikeIndex) {
    return Format("bikcol{}", bikeIndex);
}

std::string SelectedPaintKey(int bikeIndex) {
    return Format("selectedBikeColors{}", bikeIndex);
}

// A stored index, unless today's content no longer has it.
int StoredIndex(const std::string& key, size_t count, int fallback) {
    // With a count of 5, a stored 7 or -2 gives the fallback. The fallback itself is not checked,
    // so a count of 0 still returns it.
    const int index = PlayerData::GetInt(key, fallback);
    return index >= 0 && index < static_cast<int>(count) ? index : fallback;
}

}  // namespace

// Words and paints are appended, so this expects a user whose lists are still empty.
void User::LoadItems() {
    const StoreDB& catalogue = *StoreDB::Instance;
    for (const StoreCategories category : kStoreCategories) {
        const size_t count = catalogue.GetArrayOfCategory(category).size();
        // Rounds up to whole words: kCount items read word 0 alone, one item more reads words 0
        // and 1, and an empty category reads none.
        for (int word = 0; word * BitwiseFlag::kCount < static_cast<int>(count); ++word) {
            items[Number(category)].emplace_back(PlayerData::GetInt(ItemWordKey(category, word), 0));
        }
        selectedItemIndexes[Number(category)] =
            StoredIndex(SelectedItemKey(category), count, catalogue.DefaultItem(category));
    }
    // Entries are appended in catalogue order but keyed by StoreIndex(), and later calls use the
    // bike index as the position, so the two must agree.
    for (const BikeItemSrtuct& bike : catalogue.Bikes()) {
        bikeColors.emplace_back(PlayerData::GetInt(OwnedPaintsKey(bike.StoreIndex()), 0));
        selectedBikeColors.push_back(StoredIndex(SelectedPaintKey(bike.StoreIndex()), bike.colors.size(), 0));
    }
}

void User::Buy(const StoreItemStruct& item, const Action& success, const Action& failed) {
    // Holds references to this call's arguments, so the price overload of Buy has to run it before
    // returning and must not keep it.
    const auto paid = [&] {
        BoughtItem(item);
        ItemSelected(item);
        if (success) success();
    };
    Buy(item.price, paid, failed);
}

bool User::HasItem(StoreCategories category, int itemIndex) const {
    return items.at(Number(category)).at(itemIndex / BitwiseFlag::kCount)[itemIndex % BitwiseFlag::kCount];
}

// Sets the item's bit, saves just the word that holds it and only then tells listeners, so they
// find the ownership already recorded.
void User::BoughtItem(StoreCategories category, int itemIndex) {
    // An item that comes some other way, a gift say, is owed nothing more.
    if (IsThisMorgageItem(category, itemIndex)) {
        morgageItem.reset();
        SaveMorgageInfo();
    }
    const int word = itemIndex / BitwiseFlag::kCount;
    items.at(Number(category)).at(word).Set(itemIndex % BitwiseFlag::kCount, true);
    SaveItemWord(category, word);
    OnBuySomething.Raise(category, itemIndex);
}

void User::BoughtItem(const StoreItemStruct& item) {
    BoughtItem(item.Category(), item.StoreIndex());
}

int User::GetSelectedItem(StoreCategories category) const {
    return selectedItemIndexes.at(Number(category));
}

// Ownership is not checked here, which is what lets an item bought by instalments be used before
// HasItem is true for it.
void User::ItemSelected(StoreCategories category, int itemIndex) {
    selectedItemIndexes.at(Number(category)) = itemIndex;
    SaveSelectedItem(category);
    OnSelectedItemChanged.Raise(category, itemIndex);
}

void User::ItemSelected(const StoreItemStruct& item) {
    ItemSelected(item.Category(), item.StoreIndex());
}

void User::SaveItemWord(StoreCategories category, int word) const {
    PlayerData::SetInt(ItemWordKey(category, word), items[Number(category)][word].ToInt());
}

void User::SaveSelectedItem(StoreCategories category) const {
    PlayerData::SetInt(SelectedItemKey(category), GetSelectedItem(category));
}

void User::SaveAllItems() const {
    for (const StoreCategories category : kStoreCategories) {
        for (int word = 0; word < std::ssize(items[Number(category)]); ++word) SaveItemWord(category, word);
    }
}

void User::SaveAllSelectedItems() const {
    for (const StoreCategories category : kStoreCategories) SaveSelectedItem(category);
}

// Records ownership without putting the paint on; that takes a separate BikeColorSelected.
void User::BikeColorBought(int bikeIndex, int colorIndex) {
    bikeColors.at(bikeIndex).Set(colorIndex, true);
    SaveBikeColors(bikeIndex);
    OnBuyBikeColor.Raise(bikeIndex, colorIndex);
}

void User::BikeColorSelected(int bikeIndex, int colorIndex) {
    selectedBikeColors.at(bikeIndex) = colorIndex;
    PlayerData::SetInt(SelectedPaintKey(bikeIndex), colorIndex);
    OnSelectedBikeColorChanged.Raise(bikeIndex, colorIndex);
}

// All paints of a bike share one stored integer, so a colour index must fit a single BitwiseFlag,
// whereas items spread over several words.
void User::SaveBikeColors(int bikeIndex) const {
    PlayerData::SetInt(OwnedPaintsKey(bikeIndex), bikeColors.at(bikeIndex).ToInt());
}

void User::SaveAllBikeColors() const {
    for (int bike = 0; bike < std::ssize(bikeColors); ++bike) SaveBikeColors(bike);
}

platform::AudioClip User::GetSelectedHornClip() const {
    return StoreDB::Instance->HornSound(GetSelectedItem(StoreCategories::Horns));
}

bool User::IsThisMorgageItem(StoreCategories category, int itemIndex) const {
    // An empty optional equals no item, so this is false while no plan is running.
    return morgageItem == StoreItemRefrence{category, itemIndex};
}

// The item is selected at once but not marked as owned; that waits for the last payment.
// `paymentsCount` leaves out the first payment: 100 at first and then 3 payments of 50 cost 250 in
// all.
void User::BuyByMorgage(const StoreItemStruct& item, int firstPayment, int everyPayment, int paymentsCount,
                        const Action& success, const Action& failed) {
    const auto paid = [&] {
        morgageItem = StoreItemRefrence{item.Category(), item.StoreIndex()};
        everyPaymentAmount = everyPayment;
        paymentsRemained = paymentsCount;
        roundsUntilNextPayment = kRoundsBetweenPayments;
        SaveMorgageInfo();
        ItemSelected(item);
        if (success) success();
    };
    Buy(firstPayment, paid, failed);
}

void User::PayMorgage(const Action& success, const Action& failed) {
    const auto paid = [&] {
        roundsUntilNextPayment = kRoundsBetweenPayments;
        // With 3 payments left the count drops to 2 and the plan goes on; with 1 left it drops to
        // 0 and the item is handed over.
        if (--paymentsRemained <= 0) CancelMorgage();
        SaveMorgageInfo();
        if (success) success();
    };
    Buy(everyPaymentAmount, paid, failed);
}

// Ends the plan by giving the item to the player, not by taking it back. A plan must be running,
// since `value()` throws on an empty optional.
void User::CancelMorgage() {
    // The instalment ends first, so that those who hear of the purchase no longer see it running.
    const StoreItemRefrence item = std::exchange(morgageItem, std::nullopt).value();
    SaveMorgageInfo();
    BoughtItem(item.category, item.itemIndex);
}

void User::PlayedARound() {
    // The countdown runs on below zero when a payment is late: 10 rounds after a payment it is 0,
    // and an eleventh makes it -1. The test against the lowest int keeps the decrement from
    // overflowing.
    if (morgageItem && roundsUntilNextPayment > std::numeric_limits<int>::min()) --roundsUntilNextPayment;
    SaveMorgageInfo();
}

void User::LoadMorgageInfo() {
    const int categoryNumber = StoredIndex("morgage_cat", kStoreCategories.size(), kNoMorgage);
    if (categoryNumber == kNoMorgage) return;
    // SaveMorgageInfo stores the category's enum number, and here it is a position in
    // kStoreCategories, so that array must list the categories in enum order from 0.
    const StoreCategories category = kStoreCategories[categoryNumber];
    const int index =
        StoredIndex("morgage_item", StoreDB::Instance->GetArrayOfCategory(category).size(), kNoMorgage);
    // A plan whose item has left the catalogue is not taken up, and the fields stay untouched.
    if (index == kNoMorgage) return;

    morgageItem = StoreItemRefrence{category, index};
    everyPaymentAmount = std::max(PlayerData::GetInt("morgage_payment", 0), kLeastPaymentCoins);
    // The whole debt must be a sum that can be counted.
    const int mostPayments = std::numeric_limits<int>::max() / std::max(everyPaymentAmount, 1);
    // At least one payment stays due, so a stored 0 becomes 1. The cap keeps payment times count
    // within an int: at 1000 a payment and a 32-bit int, it is 2147483 payments.
    paymentsRemained = std::clamp(PlayerData::GetInt("morgage_remainedpays", 0), 1, mostPayments);
    roundsUntilNextPayment = PlayerData::GetInt("morgage_rounds", 0);
}

void User::SaveMorgageInfo() const {
    PlayerData::SetInt("morgage_cat", morgageItem ? Number(morgageItem->category) : kNoMorgage);
    // The category alone tells whether a plan exists. The other keys may keep old values, which
    // LoadMorgageInfo does not read once it finds no category.
    if (!morgageItem) return;
    PlayerData::SetInt("morgage_item", morgageItem->itemIndex);
    PlayerData::SetInt("morgage_payment", everyPaymentAmount);
    PlayerData::SetInt("morgage_remainedpays", paymentsRemained);
    PlayerData::SetInt("morgage_rounds", roundsUntilNextPayment);
}

}  // namespace zarvo
