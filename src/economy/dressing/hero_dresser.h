#pragma once

#include <array>
#include <map>

#include "economy/dressing/clothes.h"
#include "economy/store/store_categories.h"
#include "platform/core/component.h"

namespace zarvo {

// Hangs clothes on the bones of the courier's rig, one garment of each type.
class HeroDresser final : public platform::Component {
public:
    // The garment is the dresser's from now on.
    void Wear(Clothes& clothes);
    void TakeOut(ClothesType type);

private:
    void OnBuilt() override;

    std::array<platform::Ref<platform::Node>, kBoneNames.size()> bodyPartTransforms;
    std::map<ClothesType, platform::Ref<Clothes>> pieces;
};

}  // namespace zarvo
