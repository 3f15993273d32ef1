#pragma once

#include <array>
#include <string_view>

#include "economy/store/store_categories.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace zarvo {

enum class BodyParts {
    Buttocks,
    Weist,
    ArmBack,
    HandBack,
    ArmFront,
    HandFront,
    LegBack,
    ShankBack,
    FootBack,
    LegFront,
    ShankFront,
    FootFront,
    Head
};

// The rig's bone for each body part.
inline constexpr std::array<std::string_view, 13> kBoneNames{
    "basan",  "kamar",   "bazo-b", "saed-b", "bazo-f",  "saed-f", "ran-b",
    "sagh-b", "kafpa-b", "ran-f",  "sagh-f", "kafpa-f", "mo"};

// One piece of a garment, and how it sits on its bone.
struct BodyPartStructure {
    platform::Ref<platform::Node> transform;
    platform::Vector3 positionOffset;
    float rotationOffset = 0;
};

// Something that the courier wears. Its pieces are its children, each named after its bone and placed as it
// sits there.
class Clothes : public platform::Component {
public:
    virtual ClothesType Type() const = 0;

    // Null where it leaves the body bare.
    const BodyPartStructure* GetBodyPartPieceOfClothing(BodyParts part) const;

    // Takes the pieces with it, wherever they are worn.
    void Destroy();

private:
    void OnBuilt() override;

    std::array<BodyPartStructure, kBoneNames.size()> structures;
};

template <ClothesType kType>
class ClothesOfType final : public Clothes {
public:
    ClothesType Type() const override { return kType; }
};

using Hair = ClothesOfType<ClothesType::Hair>;
using Mustache = ClothesOfType<ClothesType::Mustache>;
using Shirt = ClothesOfType<ClothesType::Shirt>;
using Pants = ClothesOfType<ClothesType::Pants>;
using Shoes = ClothesOfType<ClothesType::Shoes>;

}  // namespace zarvo
