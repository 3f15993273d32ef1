#pragma once

#include "economy/store/sections/camera_animations.h"
#include "economy/store/sections/store_section_base.h"
#include "platform/content/call_list.h"

namespace platform {
class Animator;
}

namespace zarvo {

class HeroDresser;

// A shop in which the courier himself shows what is selected.
class DressingSection : public StoreSectionBase {
public:
    void Describe(platform::Schema& schema) override;

protected:
    platform::Ref<HeroDresser> dresser;

private:
    void CurrentUser_OnSelectedItemChanged(StoreCategories category, int index) final;

    platform::CallList onDressed;
};

// The barber's chair, for hair and moustaches.
class BarberShopSection final : public DressingSection {
    void Open() override;
};

// The boutique, whose camera closes in on the garment being chosen.
class ClothesSection final : public DressingSection {
public:
    void Describe(platform::Schema& schema) override;

    void BackToStoreMainPage() override;
    void CategoryChanged(StoreCategories category) override { GoToState(category); }

    // Holding the button shows the whole courier.
    void PreviewButton_Down() { GlideTo(normalState); }
    void PreviewButton_Up();

private:
    void Open() override;
    void GoToState(StoreCategories category);
    void GlideTo(const CameraState& state);
    const CameraState& StateOf(StoreCategories category) const;

    platform::Ref<CameraAnimations> cameraAnimations;
    platform::Ref<platform::Animator> previewButtonAnimator;
    CameraState normalState;
    CameraState shirtState;
    CameraState pantsState;
    CameraState shoesState;
};

}  // namespace zarvo
