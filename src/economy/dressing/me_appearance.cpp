/*
 * Builds the portrait from the garments themselves: each chosen one is created, the picture of a
 * single piece is handed to an image, and the garment is destroyed again. Only Initialize reads
 * the player's choice, so a later change shows after another Initialize, not after Activate.
 */
#include "economy/dressing/me_appearance.h"

#include "economy/dressing/clothes.h"
#include "economy/store/store_categories.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "shell/players/user.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(MeAppearance);

namespace {

void ShowSelected(Image& image, StoreCategories category, BodyParts part) {
    Clothes* clothes = User::CurrentUser->InstantiateSelectedClothes(category);
    const BodyPartStructure* piece = clothes ? clothes->GetBodyPartPieceOfClothing(part) : nullptr;
    // With nothing chosen, or no piece for this part, the image is switched off rather than left
    // with an old picture.
    image.SetEnabled(piece != nullptr);
    if (piece) image.SetPicture(piece->transform->Require<Sprite>().GetPicture());
    // Comes last, because piece points into the garment.
    if (clothes) clothes->Destroy();
}

}  // namespace

void MeAppearance::Describe(Schema& schema) {
    schema.Field("hairImage", hairImage);
    schema.Field("mustacheImage", mustacheImage);
    schema.Field("shirtImage", shirtImage);
}

void MeAppearance::Initialize() {
    ShowSelected(*hairImage, StoreCategories::Hairs, BodyParts::Head);
    ShowSelected(*mustacheImage, StoreCategories::Mustaches, BodyParts::Head);
    ShowSelected(*shirtImage, StoreCategories::Shirts, BodyParts::Weist);
}

void MeAppearance::Activate() {
    GetNode().Show();
}

void MeAppearance::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo
