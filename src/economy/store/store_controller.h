#pragma once

#include <optional>

#include "economy/store/store_categories.h"
#include "platform/audio/audio_clip.h"
#include "shell/scenes/scene_base.h"

namespace platform {
class Box;
}

namespace zarvo {

class CurrentMorgageItemWindow;
class ItemsPanel;
class MorgageWindow;
class StoreSectionBase;

// The store: the categories and their items at the right, and beside them one section scene at a time with a
// live preview. It decides whether a tap on an item buys it, selects it or asks for an instalment.
class StoreController final : public SceneBase {
public:
    static inline platform::Ref<StoreController> Instance;

    void Describe(platform::Schema& schema) override;

    // Where the store opens next time; after that it opens on its categories again.
    static void SetDefaultCategory(StoreCategories category);
    static void SetDefaultItemIndex(int itemIndex);
    static std::optional<int> TakeDefaultItemIndex();

    // Goes to the store, whose next list is scrolled to the item. Only the list of bikes waits for a tap.
    static void OpenAt(StoreCategories category, int itemIndex);

    static StoreSections GetStoreSectionFromCategory(StoreCategories category);
    static StoreCategories GetStoreCategoryFromSection(StoreSections section);

    StoreCategories CurrentCategory() const { return currentCategory; }
    platform::Box& ContentArea() const { return *contentTransform; }

    void CategoryButton_Click(StoreCategories category);
    void BackToCategoriesButton_Click();
    void CloseButton_Click();
    void SectionLoaded(StoreSectionBase& section);

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void LateUpdate() override { FitSectionCamera(); }
    void LoadSection(StoreSections section);
    void FitSectionCamera();
    void ItemClicked(int itemIndex);
    void MorgageRequested(int itemIndex);

    platform::Ref<platform::Node> loadingObject;
    platform::Ref<platform::Box> contentTransform;
    platform::Ref<ItemsPanel> itemsPanel;
    platform::Ref<MorgageWindow> morgageWindow;
    platform::Ref<CurrentMorgageItemWindow> currentMorgageWindow;
    platform::AudioClip purchaseSound;
    platform::AudioClip selectSound;

    StoreCategories currentCategory = StoreCategories::Bikes;
    platform::Ref<StoreSectionBase> currentSubStoreSection;
    bool isLoadingSection = false;
    bool initialLoad = true;
};

}  // namespace zarvo
