/*
 * Previews the selected bike and sells paints for it. Selection events lead to ShowModel, which
 * replaces the model and points the stats board and the paint panel at the new bike. Paint clicks
 * go to the user, and the model is repainted when the user's colour event arrives. All these paths
 * share bikeIndex.
 */
#include "economy/store/sections/bikes_section.h"

#include "economy/store/lists/coloring_panel.h"
#include "economy/store/sections/technical_info_board.h"
#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "ride/bikes/bike.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(BikesSection);

void BikesSection::Describe(platform::Schema& schema) {
    StoreSectionBase::Describe(schema);
    schema.Field("infoBoard", infoBoard);
    schema.Field("coloringPanel", coloringPanel);
    schema.Field("bikeParentTransform", bikeParentTransform);
    schema.Field("onBikeChanged", onBikeChanged);
    schema.Field("onPainted", onPainted);
}

void BikesSection::Open() {
    coloringPanel->OnClick.Subscribe(this, &BikesSection::PaintClicked);
    User::CurrentUser->OnSelectedBikeColorChanged.Subscribe(this, [this](int bike, int colorIndex) {
        // A colour change for a bike that is not on show leaves the model alone.
        if (bike != bikeIndex) return;
        Paint(colorIndex);
        onPainted();
    });
    // The sliders get their ranges before ShowModel gives them values.
    infoBoard->Init();
    ShowModel(User::CurrentUser->GetSelectedItem(StoreCategories::Bikes));
}

void BikesSection::CurrentUser_OnSelectedItemChanged(StoreCategories category, int index) {
    if (category != StoreCategories::Bikes) return;
    ShowModel(index);
    onBikeChanged();
}

void BikesSection::ShowModel(int index) {
    bikeIndex = index;
    const BikeItemSrtuct& bike = StoreDB::Instance->Bikes().at(index);
    infoBoard->Show(bike.bikeInfo);
    coloringPanel->Activate(index);

    // There is no earlier model on the first call, which comes from Open.
    if (currentBike) currentBike->GetNode().Destroy();
    currentBike = &bike.itemTemplate.Instantiate<Bike>(bikeParentTransform.Get());
    // Colour 0 keeps the material that the template came with.
    if (const int colorIndex = User::CurrentUser->GetSelectedBikeColor(index); colorIndex != 0)
        Paint(colorIndex);
}

void BikesSection::Paint(int colorIndex) {
    currentBike->SetMaterial(StoreDB::Instance->Bikes().at(bikeIndex).colors.at(colorIndex).color);
}

void BikesSection::PaintClicked(int colorIndex) {
    User& user = *User::CurrentUser;
    // An owned paint is selected without payment; for another, recording and selecting it are left
    // to the callback given to Buy.
    if (user.HasBikeColor(bikeIndex, colorIndex)) return user.BikeColorSelected(bikeIndex, colorIndex);
    user.Buy(StoreDB::Instance->Bikes().at(bikeIndex).colors.at(colorIndex).price, [&] {
        user.BikeColorBought(bikeIndex, colorIndex);
        user.BikeColorSelected(bikeIndex, colorIndex);
    });
}

}  // namespace zarvo
