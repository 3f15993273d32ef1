/*
 * Maps the rig's nodes to body parts once, then moves the pieces of a garment onto them. The
 * garment's own node is kept under the dresser, so that TakeOut can later destroy it together with
 * its scattered pieces.
 */
#include "economy/dressing/hero_dresser.h"

#include <algorithm>
#include <utility>

#include "economy/dressing/clothes.h"
#include "economy/store/store_categories.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "shell/helpers/strings.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(HeroDresser);

void HeroDresser::OnBuilt() {
    GetNode().ForEach([this](Node& node) {
        // A name that is no bone gives kBoneNames.size(), while "Mo" gives 12, the Head. The first
        // node found for a bone is kept.
        const size_t part = std::ranges::find(kBoneNames, ToLower(node.Name())) - kBoneNames.begin();
        if (part < kBoneNames.size() && !bodyPartTransforms[part]) bodyPartTransforms[part] = &node;
    });
}

void HeroDresser::Wear(Clothes& clothes) {
    for (size_t part = 0; part < kBoneNames.size(); ++part) {
        const BodyPartStructure* piece = clothes.GetBodyPartPieceOfClothing(static_cast<BodyParts>(part));
        if (!piece || !bodyPartTransforms[part]) continue;
        piece->transform->SetParent(bodyPartTransforms[part].Get(), false);
        piece->transform->SetLocalPosition(piece->positionOffset);
        piece->transform->SetLocalRotation(piece->rotationOffset);
    }
    // Must come before the new garment is stored, or TakeOut would destroy that one instead of the
    // old.
    TakeOut(clothes.Type());
    pieces[clothes.Type()] = &clothes;
    clothes.GetNode().SetParent(&GetNode(), false);
}

void HeroDresser::TakeOut(ClothesType type) {
    if (const Ref<Clothes> worn = std::exchange(pieces[type], nullptr)) worn->Destroy();
}

}  // namespace zarvo
