#pragma once

#include <array>

namespace platform {
class Schema;
}

namespace zarvo {

// The numbers are part of the stored keys.
enum class StoreCategories { Hairs, Mustaches, Shirts, Pants, Shoes, Bikes, Horns, BikesStory, Last };

inline constexpr std::array kStoreCategories{
    StoreCategories::Hairs, StoreCategories::Mustaches, StoreCategories::Shirts, StoreCategories::Pants,
    StoreCategories::Shoes, StoreCategories::Bikes,     StoreCategories::Horns,  StoreCategories::BikesStory};

// The same numbers as the first five categories.
enum class ClothesType { Hair, Mustache, Shirt, Pants, Shoes };

enum class StoreSections { Bikes, Clothes, Barbershop, Extra };

// Names one item of the catalogue.
struct StoreItemRefrence {
    void Describe(platform::Schema& schema);
    bool operator==(const StoreItemRefrence&) const = default;

    StoreCategories category = StoreCategories::Hairs;
    int itemIndex = 0;
};

}  // namespace zarvo
