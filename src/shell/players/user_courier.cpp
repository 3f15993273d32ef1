/*
 * Builds what the player has selected by turning the stored indexes into catalogue items and
 * instantiating their templates. Dressing goes category by category: a garment that has a template
 * is worn, and one without it clears its place on the hero.
 */
#include "economy/dressing/clothes.h"
#include "economy/dressing/hero_dresser.h"
#include "economy/store/store_categories.h"
#include "economy/store/store_db.h"
#include "economy/store/store_items.h"
#include "platform/content/template.h"
#include "ride/bikes/bike.h"
#include "shell/players/user.h"

namespace zarvo {

using namespace platform;

Bike& User::InstantiateSelectedBike() const {
    const int index = GetSelectedItem(StoreCategories::Bikes);
    const BikeItemSrtuct& item = StoreDB::Instance->Bikes().at(index);
    Bike& bike = item.itemTemplate.Instantiate<Bike>();
    // For a bike with no colours the loaded paint is 0, and 0 < 0 fails, so the template keeps its
    // own material.
    if (const int paint = GetSelectedBikeColor(index); paint < std::ssize(item.colors))
        bike.SetMaterial(item.colors[paint].color);
    return bike;
}

Bike& User::InstantiateSelectedBikeStory() const {
    return StoreDB::Instance->BikesStory()
        .at(GetSelectedItem(StoreCategories::BikesStory))
        .itemTemplate.Instantiate<Bike>();
}

Clothes* User::InstantiateSelectedClothes(StoreCategories category) const {
    const Template& garment =
        StoreDB::Instance->GetItemOfCategory(category, GetSelectedItem(category)).itemTemplate;
    return garment ? &garment.Instantiate<Clothes>() : nullptr;
}

void User::DressUp(HeroDresser& dresser) const {
    for (const StoreCategories category : kStoreCategories) DressUp(dresser, category);
}

void User::DressUp(HeroDresser& dresser, StoreCategories category) const {
    // The loop above passes every category, so this relies on the enum's order: whatever comes
    // after Shoes is not worn.
    if (category > StoreCategories::Shoes) return;
    if (Clothes* clothes = InstantiateSelectedClothes(category)) {
        dresser.Wear(*clothes);
    } else {
        dresser.TakeOut(StoreDB::ConvertStoreCategoryToClothesType(category));
    }
}

}  // namespace zarvo
