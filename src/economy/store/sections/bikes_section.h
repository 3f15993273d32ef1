/*
 * Declares the bike section, which keeps one bike model and the index it was built from.
 */
#pragma once

#include "economy/store/sections/store_section_base.h"
#include "platform/content/call_list.h"

namespace zarvo {

class Bike;
class ColoringPanel;
class TechnicalInfoBoard;

// The garage: the selected bike on its stand, with its stats and its paints.
class BikesSection final : public StoreSectionBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Open() override;
    void CurrentUser_OnSelectedItemChanged(StoreCategories category, int index) override;
    void ShowModel(int index);
    void Paint(int colorIndex);
    void PaintClicked(int colorIndex);

    platform::Ref<TechnicalInfoBoard> infoBoard;
    platform::Ref<ColoringPanel> coloringPanel;
    platform::Ref<platform::Node> bikeParentTransform;
    platform::CallList onBikeChanged;
    platform::CallList onPainted;

    // Paint and PaintClicked look up colours by this index, so it must match the model in
    // currentBike.
    int bikeIndex = 0;
    // Made by ShowModel, which destroys the one before it.
    platform::Ref<Bike> currentBike;
};

}  // namespace zarvo
