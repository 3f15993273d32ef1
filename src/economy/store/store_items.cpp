/*
 * Names the fields that content can set on items, bikes, paints and horns, and turns a bike's
 * stats into seconds.
 */
#include "economy/store/store_items.h"

#include "platform/content/schema.h"

namespace zarvo {

void StoreItemRefrence::Describe(platform::Schema& schema) {
    schema.Field("category", category);
    schema.Field("itemIndex", itemIndex);
}

// The private identity is not a content field; StoreDB stamps it from the item's place in its
// list.
void StoreItemStruct::Describe(platform::Schema& schema) {
    schema.Field("name", name);
    schema.Field("price", price);
    schema.Field("sprite", sprite);
    schema.Field("template", itemTemplate);
    schema.Field("NotAvailableYet", NotAvailableYet);
    schema.Field("orderIndex", orderIndex);
    schema.Field("extraDescription", extraDescription);
}

void BikeInfo::Describe(platform::Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("acceleration", acceleration);
    schema.Field("brakePower", brakePower);
    schema.Field("technical", technical);
    schema.Field("consumeRate", consumeRate);
}

// A higher stat gives a shorter time: 0 gives 2 seconds, 50 gives 1.25 and 100 gives 0.5.
float BikeInfo::Duration(float stat) {
    constexpr float kWorstSeconds = 2;
    constexpr float kBestSeconds = 0.5f;
    constexpr float kBestStat = 100;
    return platform::Lerp(kWorstSeconds, kBestSeconds, stat / kBestStat);
}

void ColorStruct::Describe(platform::Schema& schema) {
    schema.Field("name", name);
    schema.Field("color", color);
    schema.Field("price", price);
}

void BikeItemSrtuct::Describe(platform::Schema& schema) {
    // Describe is not virtual and this one hides the base's, so the shared fields need this
    // explicit call.
    StoreItemStruct::Describe(schema);
    schema.Field("hasSirenAlarm", hasSirenAlarm);
    schema.Field("bikeInfo", bikeInfo);
    schema.Field("colors", colors);
}

void HornItem::Describe(platform::Schema& schema) {
    StoreItemStruct::Describe(schema);
    schema.Field("sound", sound);
}

}  // namespace zarvo
