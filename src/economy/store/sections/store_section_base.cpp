/*
 * Brings a freshly created section scene into the running store. OnCreate moves the section's
 * controls into the store's content area, subscribes to selection changes, lets the subclass fill
 * its preview and then reports to StoreController.
 */
#include "economy/store/sections/store_section_base.h"

#include "economy/store/store_controller.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/render/camera.h"
#include "platform/ui/box.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"

namespace zarvo {

REGISTER_COMPONENT(ExtraSection);

void StoreSectionBase::Describe(platform::Schema& schema) {
    schema.Field("section", section);
    schema.Field("cam", cam);
    schema.Field("rectTransform", rectTransform);
}

void StoreSectionBase::OnCreate() {
    // Without a store around it, the section asks for its own category and loads the store scene
    // instead, so Open never runs here.
    if (!StoreController::Instance) {
        StoreController::SetDefaultCategory(StoreController::GetStoreCategoryFromSection(section));
        return Scene::LoadGame(Scenes::Store);
    }
    if (rectTransform) {
        // The parent must be fetched before SetParent replaces it, or the emptied canvas could not
        // be found and destroyed.
        platform::Node& ownCanvas = *rectTransform->GetNode().Parent();
        platform::Box& area = StoreController::Instance->ContentArea();
        rectTransform->GetNode().SetParent(&area.GetNode(), false);
        area.Arrange();
        ownCanvas.Destroy();
    }
    User::CurrentUser->OnSelectedItemChanged.Subscribe(this,
                                                       &StoreSectionBase::CurrentUser_OnSelectedItemChanged);
    Open();
    // Reported last, so the loading sign stays up until Open has returned.
    StoreController::Instance->SectionLoaded(*this);
}

void StoreSectionBase::OnDestroy() {
    // The controls now hang under the store's node, so they would outlive the section's own scene.
    if (rectTransform) rectTransform->GetNode().Destroy();
}

}  // namespace zarvo
