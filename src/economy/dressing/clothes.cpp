/*
 * Finds the pieces of a garment by bone name when it is built and remembers how each one sat, so
 * that a dresser can hang them elsewhere.
 */
#include "economy/dressing/clothes.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Hair);
REGISTER_COMPONENT(Mustache);
REGISTER_COMPONENT(Shirt);
REGISTER_COMPONENT(Pants);
REGISTER_COMPONENT(Shoes);

void Clothes::OnBuilt() {
    for (size_t part = 0; part < kBoneNames.size(); ++part) {
        // A bone without a piece keeps a null transform, which the other methods take as bare.
        if (Node* piece = GetNode().Find(kBoneNames[part]))
            structures[part] = {piece, piece->LocalPosition(), piece->LocalRotation()};
    }
}

const BodyPartStructure* Clothes::GetBodyPartPieceOfClothing(BodyParts part) const {
    const BodyPartStructure& piece = structures.at(static_cast<size_t>(part));
    return piece.transform ? &piece : nullptr;
}

void Clothes::Destroy() {
    // Worn pieces hang on the rig and no longer under this node, so destroying the node alone
    // would leave them on the body.
    for (const BodyPartStructure& piece : structures) {
        if (piece.transform) piece.transform->Destroy();
    }
    GetNode().Destroy();
}

}  // namespace zarvo
