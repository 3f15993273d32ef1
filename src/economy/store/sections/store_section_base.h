#pragma once

#include "economy/store/store_categories.h"
#include "platform/core/component.h"

namespace platform {
class Box;
class Camera;
}  // namespace platform

namespace zarvo {

// One of the store's shops: a scene of its own, which previews what the player selects.
class StoreSectionBase : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    StoreSections Section() const { return section; }
    virtual void BackToStoreMainPage() {}
    virtual void CategoryChanged(StoreCategories) {}

    platform::Ref<platform::Camera> cam;

protected:
    // Fills the preview, once the section has its place in the store.
    virtual void Open() {}
    virtual void CurrentUser_OnSelectedItemChanged(StoreCategories category, int index) = 0;

private:
    void OnCreate() final;
    void OnDestroy() final;

    StoreSections section = StoreSections::Bikes;
    // The section's controls, which move into the store's content area.
    platform::Ref<platform::Box> rectTransform;
};

// The accessories stall. It looks the same whatever horn is selected.
class ExtraSection final : public StoreSectionBase {
    void CurrentUser_OnSelectedItemChanged(StoreCategories, int) override {}
};

}  // namespace zarvo
