#pragma once

#include <vector>

#include "economy/store/store_categories.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/display_text.h"
#include "platform/content/template.h"
#include "platform/render/picture.h"

namespace zarvo {

// Something that the player can own.
struct StoreItemStruct {
    void Describe(platform::Schema& schema);

    StoreCategories Category() const { return identity.category; }
    int StoreIndex() const { return identity.itemIndex; }
    void SetCategoryAndIndex(StoreCategories category, int index) { identity = {category, index}; }

    platform::DisplayText name;
    int price = 0;  // a free item is unlocked without being owned
    platform::Picture sprite;
    platform::Template itemTemplate;  // empty for a horn, and for going without hair or a moustache
    bool NotAvailableYet = false;
    int orderIndex = -1;  // its place in the store's list; -1 keeps the catalogue's order
    platform::DisplayText extraDescription;

private:
    StoreItemRefrence identity;
};

// A bike's stats, from 0 to 100, and the seconds that follow from them.
struct BikeInfo {
    void Describe(platform::Schema& schema);

    float GetBrakeDuration() const { return Duration(brakePower); }
    float GetBrakeRecoveryDuration() const { return Duration(acceleration); }
    float GetBrakeAvailabilityDuration() const { return Duration(technical); }

    float speed = 0;
    float acceleration = 0;
    float brakePower = 0;
    float technical = 0;
    float consumeRate = 0;

private:
    static float Duration(float stat);
};

// A paint: a tint on a bike's paintable pieces. Paint 0 stands for the bike's own look.
struct ColorStruct {
    void Describe(platform::Schema& schema);

    platform::DisplayText name;
    platform::Color color;
    int price = 0;
};

struct BikeItemSrtuct : StoreItemStruct {
    void Describe(platform::Schema& schema);

    bool hasSirenAlarm = false;
    BikeInfo bikeInfo;
    std::vector<ColorStruct> colors;
};

struct HornItem : StoreItemStruct {
    void Describe(platform::Schema& schema);

    platform::AudioClip sound;  // the catalogue's SelectedHorn unless set
};

}  // namespace zarvo
