#pragma once

#include <array>
#include <vector>

#include "economy/store/store_items.h"
#include "platform/core/component.h"

namespace zarvo {

// The catalogue of everything that the player can own. It lives as long as the game, and never changes.
class StoreDB final : public platform::Component {
public:
    using Items = std::vector<const StoreItemStruct*>;

    static inline platform::Ref<StoreDB> Instance;

    void Describe(platform::Schema& schema) override;

    const Items& GetArrayOfCategory(StoreCategories category) const;
    const StoreItemStruct& GetItemOfCategory(StoreCategories category, int itemIndex) const;
    const std::vector<BikeItemSrtuct>& Bikes() const { return bikes; }
    const std::vector<BikeItemSrtuct>& BikesStory() const { return bikesStory; }
    int DefaultItem(StoreCategories category) const { return defaultItems.at(static_cast<size_t>(category)); }
    platform::AudioClip HornSound(int hornIndex) const;

    // The size of the largest category that the store sells.
    int GetMaximumItems() const;

    static ClothesType ConvertStoreCategoryToClothesType(StoreCategories category);

    // When the instalment item is selected, selects the best owned item of its category in its place.
    void SetSomeItemInsteadOfMorgageItem() const;

    // --- Special offers

    // Moves on to the next category and draws an item of it that the player lacks; null when there is none.
    const StoreItemStruct* GetItemForOffer();
    bool CheckIfIsAnthingLeftToBuy() const;
    StoreCategories CategoryOffered() const;
    int ItemOffered() const { return lastItemOffered; }
    int GetPrice(StoreCategories category, int itemIndex) const;

    bool isOfferStillGood = false;
    int OffPercent = 0;

private:
    void OnCreate() override;
    Items ItemsNotOwned(StoreCategories category) const;

    std::array<int, kStoreCategories.size()> defaultItems{};
    std::vector<StoreItemStruct> hairs;
    std::vector<StoreItemStruct> mustaches;
    std::vector<StoreItemStruct> shirts;
    std::vector<StoreItemStruct> pants;
    std::vector<StoreItemStruct> shoes;
    std::vector<BikeItemSrtuct> bikes;
    std::vector<BikeItemSrtuct> bikesStory;
    std::vector<HornItem> horns;
    platform::AudioClip selectedHorn;

    std::array<Items, kStoreCategories.size()> byCategory;
    size_t lastCategoryOffered = 0;
    int lastItemOffered = 0;
};

}  // namespace zarvo
