/*
 * Keeps the dresser's figure in step with what the user has selected, and moves the boutique's
 * camera to suit the category. The shared base reacts to selection events for its own section,
 * while each shop's Open does the first dressing. In the boutique, category changes and the
 * preview button all end in GlideTo, which moves the camera to one of four stored states.
 */
#include "economy/store/sections/dressing_sections.h"

#include "economy/dressing/hero_dresser.h"
#include "economy/store/store_controller.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

constexpr float kLookAroundSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(BarberShopSection);
REGISTER_COMPONENT(ClothesSection);

void DressingSection::Describe(platform::Schema& schema) {
    StoreSectionBase::Describe(schema);
    schema.Field("dresser", dresser);
    schema.Field("onDressed", onDressed);
}

void DressingSection::CurrentUser_OnSelectedItemChanged(StoreCategories category, int) {
    // Several categories can belong to one section, so the section is compared: Shirts, Pants and
    // Shoes all pass in the boutique, and Hairs does not.
    if (StoreController::GetStoreSectionFromCategory(category) != Section()) return;
    User::CurrentUser->DressUp(*dresser, category);
    onDressed();
}

// Dresses only the two categories that this shop sells.
void BarberShopSection::Open() {
    User::CurrentUser->DressUp(*dresser, StoreCategories::Hairs);
    User::CurrentUser->DressUp(*dresser, StoreCategories::Mustaches);
}

void ClothesSection::Describe(platform::Schema& schema) {
    DressingSection::Describe(schema);
    schema.Field("cameraAnimations", cameraAnimations);
    schema.Field("previewButtonAnimator", previewButtonAnimator);
    schema.Field("normalState", normalState);
    schema.Field("shirtState", shirtState);
    schema.Field("pantsState", pantsState);
    schema.Field("shoesState", shoesState);
    schema.Action("PreviewButton_Down", [this] { PreviewButton_Down(); });
    schema.Action("PreviewButton_Up", [this] { PreviewButton_Up(); });
}

void ClothesSection::Open() {
    User::CurrentUser->DressUp(*dresser);
    // The category is read when the delay ends, not when it starts, so a choice made during that
    // half second decides where the camera goes.
    Invoke(kLookAroundSeconds, [this] { GoToState(StoreController::Instance->CurrentCategory()); });
}

void ClothesSection::BackToStoreMainPage() {
    // Without this, a delayed GoToState from Open could still pull the camera back to a garment
    // after the player has left the list.
    CancelInvokes();
    previewButtonAnimator->SetBool("on", false);
    GlideTo(normalState);
}

void ClothesSection::PreviewButton_Up() {
    GoToState(StoreController::Instance->CurrentCategory());
}

void ClothesSection::GoToState(StoreCategories category) {
    GlideTo(StateOf(category));
    // Only Shoes turns the animator's flag on; any other category turns it off again.
    previewButtonAnimator->SetBool("on", category == StoreCategories::Shoes);
}

void ClothesSection::GlideTo(const CameraState& state) {
    cameraAnimations->MoveAndZoomTo(state.position, state.size, CameraAnimations::kDefaultDuration);
}

// Categories without a close-up of their own get normalState.
const CameraState& ClothesSection::StateOf(StoreCategories category) const {
    switch (category) {
        case StoreCategories::Shirts: return shirtState;
        case StoreCategories::Pants: return pantsState;
        case StoreCategories::Shoes: return shoesState;
        default: return normalState;
    }
}

}  // namespace zarvo
