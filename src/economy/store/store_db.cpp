/*
 * Indexes the catalogue by category and answers questions about items, prices and special offers.
 * Describe binds the typed lists to content, and OnCreate then needs them filled, because it
 * builds from them the per-category pointer lists that the lookups read. GetItemForOffer records
 * the category and item it drew, and GetPrice compares against both, together with the public
 * offer flag and percentage. Ownership and selection are asked of the current User and not kept
 * here.
 */
#include "economy/store/store_db.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

using enum StoreCategories;

// The order is the rotation of the offers. Story bikes are left out, so they are neither offered
// nor counted by GetMaximumItems.
constexpr std::array kOfferingCategories{Bikes, Shirts, Shoes, Pants, Horns, Hairs, Mustaches};

}  // namespace

REGISTER_COMPONENT(StoreDB);

void StoreDB::Describe(platform::Schema& schema) {
    schema.Field("defaultItems", defaultItems);
    schema.Field("hairs", hairs);
    schema.Field("mustaches", mustaches);
    schema.Field("shirts", shirts);
    schema.Field("pants", pants);
    schema.Field("shoes", shoes);
    schema.Field("bikes", bikes);
    schema.Field("bikesStory", bikesStory);
    schema.Field("horns", horns);
    schema.Field("SelectedHorn", selectedHorn);
}

void StoreDB::OnCreate() {
    if (Instance) return;
    Instance = this;
    // The category lists point into the typed vectors, so those must not grow or be reassigned
    // afterwards. An item's index is its position in its category's list, counted from 0.
    const auto stamp = [this](StoreCategories category, auto& items) {
        Items& list = byCategory[static_cast<size_t>(category)];
        for (StoreItemStruct& item : items) {
            item.SetCategoryAndIndex(category, static_cast<int>(list.size()));
            list.push_back(&item);
        }
    };
    stamp(Hairs, hairs);
    stamp(Mustaches, mustaches);
    stamp(Shirts, shirts);
    stamp(Pants, pants);
    stamp(Shoes, shoes);
    // Inside the class, the bare names Bikes and BikesStory would find the methods, so these two
    // are qualified.
    stamp(StoreCategories::Bikes, bikes);
    stamp(Horns, horns);
    stamp(StoreCategories::BikesStory, bikesStory);
}

const StoreDB::Items& StoreDB::GetArrayOfCategory(StoreCategories category) const {
    // A category from Last upwards gets the list of Hairs.
    return byCategory[static_cast<size_t>(category < Last ? category : Hairs)];
}

const StoreItemStruct& StoreDB::GetItemOfCategory(StoreCategories category, int itemIndex) const {
    // An index outside the list, negative ones included, throws std::out_of_range.
    return *GetArrayOfCategory(category).at(itemIndex);
}

platform::AudioClip StoreDB::HornSound(int hornIndex) const {
    const platform::AudioClip& own = horns.at(hornIndex).sound;
    return own ? own : selectedHorn;
}

int StoreDB::GetMaximumItems() const {
    size_t most = 0;
    for (const StoreCategories category : kOfferingCategories)
        most = std::max(most, GetArrayOfCategory(category).size());
    return static_cast<int>(most);
}

ClothesType StoreDB::ConvertStoreCategoryToClothesType(StoreCategories category) {
    // The cast needs both enums to number their values alike up to Shoes.
    if (category > Shoes)
        throw std::logic_error(platform::Format("{} is not a clothes type", platform::NameOf(category)));
    return static_cast<ClothesType>(category);
}

void StoreDB::SetSomeItemInsteadOfMorgageItem() const {
    User& user = *User::CurrentUser;
    if (!user.HasMorgageItem()) return;
    const auto [category, morgaged] = user.MorgageItem();
    if (!user.IsItemSelected(category, morgaged)) return;

    // Walks down from the last item, so the highest owned index wins: with five items, of which 1
    // and 3 are owned, it stops at 3. An empty list starts at -1 and goes straight to the default
    // item.
    int index = static_cast<int>(GetArrayOfCategory(category).size()) - 1;
    while (index >= 0 && !user.HasItem(category, index)) --index;
    user.ItemSelected(category, index >= 0 ? index : DefaultItem(category));
}

StoreDB::Items StoreDB::ItemsNotOwned(StoreCategories category) const {
    // A copy, so that erasing leaves the catalogue's own list whole.
    Items items = GetArrayOfCategory(category);
    std::erase_if(items, [category](const auto* item) {
        return User::CurrentUser->HasItem(category, item->StoreIndex());
    });
    return items;
}

const StoreItemStruct* StoreDB::GetItemForOffer() {
    // Steps before drawing, so the first offer is a shirt, and index 6 wraps to 0.
    lastCategoryOffered = (lastCategoryOffered + 1) % kOfferingCategories.size();
    const Items candidates = ItemsNotOwned(CategoryOffered());
    if (candidates.empty()) {
        platform::Log("no offering item in {}", platform::NameOf(CategoryOffered()));
        return nullptr;
    }
    const StoreItemStruct* item = platform::Random::Pick(candidates);
    lastItemOffered = item->StoreIndex();
    return item;
}

bool StoreDB::CheckIfIsAnthingLeftToBuy() const {
    return std::ranges::any_of(kOfferingCategories,
                               [this](auto category) { return !ItemsNotOwned(category).empty(); });
}

StoreCategories StoreDB::CategoryOffered() const {
    return kOfferingCategories[lastCategoryOffered];
}

int StoreDB::GetPrice(StoreCategories category, int itemIndex) const {
    const int price = GetItemOfCategory(category, itemIndex).price;
    // The discount holds for just the drawn pair of category and index.
    const bool isOnOffer =
        isOfferStillGood && category == CategoryOffered() && itemIndex == lastItemOffered && OffPercent > 0;
    // The cast drops the fraction: a price of 250 at 15 percent off gives 212.5, so 212.
    return isOnOffer
               ? static_cast<int>(static_cast<float>(price) * (1 - static_cast<float>(OffPercent) / 100))
               : price;
}

}  // namespace zarvo
