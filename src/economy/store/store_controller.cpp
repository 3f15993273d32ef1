/*
 * Runs the store, pairing the item list with one section scene at a time, loaded beside it.
 * Choosing a category stores it, opens its list and asks LoadSection for the scene; the new
 * section then calls SectionLoaded, which ends the loading state and loads again if the choice has
 * moved on. Item clicks are answered according to what the user owns, and the sections follow
 * selections through the user's events. An entrance set before the scene loads decides where the
 * store opens.
 */
#include "economy/store/store_controller.h"

#include "economy/instalments/debt_window.h"
#include "economy/instalments/morgage_window.h"
#include "economy/store/lists/items_panel.h"
#include "economy/store/sections/store_section_base.h"
#include "economy/store/store_db.h"
#include "platform/audio/mixer.h"
#include "platform/content/scene_loader.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/per_game.h"
#include "platform/render/camera.h"
#include "platform/ui/box.h"
#include "platform/ui/canvas.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"

namespace zarvo {
namespace {

using platform::SceneLoader;

// Where the next visit to the store begins. It is kept apart from StoreController because it is
// set before the store's scene loads, also by a section that finds no controller.
struct Entrance {
    StoreCategories category = StoreCategories::Bikes;
    std::optional<int> itemIndex;
};

Entrance& NextEntrance() {
    return platform::PerGame<Entrance>();
}

// The names stand in the order of StoreSections, whose value is the index: Clothes is 1 and gives
// "2-Clothes". A new section needs its name at the matching place, since at() throws for a value
// beyond the array.
std::string SceneOf(StoreSections section) {
    constexpr std::array kNames{"1-Bikes", "2-Clothes", "3-BarberShop", "4-Extra"};
    return kNames.at(static_cast<size_t>(section));
}

}  // namespace

REGISTER_COMPONENT(StoreController);

void StoreController::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("loadingObject", loadingObject);
    schema.Field("contentTransform", contentTransform);
    schema.Field("itemsPanel", itemsPanel);
    schema.Field("morgageWindow", morgageWindow);
    schema.Field("currentMorgageWindow", currentMorgageWindow);
    schema.Field("purchaseSound", purchaseSound);
    schema.Field("selectSound", selectSound);
    schema.Action("CategoryButton_Click",
                  [this](StoreCategories category) { CategoryButton_Click(category); });
    schema.Action("BackToCategoriesButton_Click", [this] { BackToCategoriesButton_Click(); });
    schema.Action("CloseButton_Click", [this] { CloseButton_Click(); });
}

void StoreController::SetDefaultCategory(StoreCategories category) {
    NextEntrance().category = category;
}

void StoreController::SetDefaultItemIndex(int itemIndex) {
    NextEntrance().itemIndex = itemIndex;
}

// Hands the index out once and clears it, so a list opened later does not get it again.
std::optional<int> StoreController::TakeDefaultItemIndex() {
    return std::exchange(NextEntrance().itemIndex, std::nullopt);
}

void StoreController::OpenAt(StoreCategories category, int itemIndex) {
    NextEntrance() = {category, itemIndex};
    Scene::Load(Scenes::Store);
}

// Categories without a case of their own, such as Horns and BikesStory, go to Extra.
StoreSections StoreController::GetStoreSectionFromCategory(StoreCategories category) {
    switch (category) {
        case StoreCategories::Hairs:
        case StoreCategories::Mustaches: return StoreSections::Barbershop;
        case StoreCategories::Shirts:
        case StoreCategories::Pants:
        case StoreCategories::Shoes: return StoreSections::Clothes;
        case StoreCategories::Bikes: return StoreSections::Bikes;
        default: return StoreSections::Extra;
    }
}

// Gives one category to stand for the section, so a round trip can change the category: Pants
// leads to Clothes, and Clothes leads back to Shirts.
StoreCategories StoreController::GetStoreCategoryFromSection(StoreSections section) {
    switch (section) {
        case StoreSections::Bikes: return StoreCategories::Bikes;
        case StoreSections::Clothes: return StoreCategories::Shirts;
        case StoreSections::Barbershop: return StoreCategories::Hairs;
        default: return StoreCategories::Horns;
    }
}

void StoreController::Start() {
    SceneBase::Start();
    if (!IsGameRunning()) return;

    itemsPanel->OnSlotClick.Subscribe(this, &StoreController::ItemClicked);
    itemsPanel->OnMorgageRequest.Subscribe(this, &StoreController::MorgageRequested);
    currentMorgageWindow->OnClose.Subscribe(
        this, [this] { itemsPanel->SetSelectedItemIndex(itemsPanel->SelectedItemIndex()); });
    User::CurrentUser->OnSelectedItemChanged.Subscribe(
        this, [this](StoreCategories, int) { platform::Mixer::Play(selectSound); });

    // Reading the category also resets it to Bikes for the next visit. The item index is left for
    // TakeDefaultItemIndex.
    const StoreCategories category = std::exchange(NextEntrance().category, StoreCategories::Bikes);
    // Bikes loads its preview without activating the list; another category goes the way of a
    // button click, which activates it.
    if (category == StoreCategories::Bikes) {
        LoadSection(StoreSections::Bikes);
    } else {
        CategoryButton_Click(category);
    }
}

void StoreController::CategoryButton_Click(StoreCategories category) {
    // Set first, because LoadSection hands it to CategoryChanged and SectionLoaded checks the
    // loaded section against it.
    currentCategory = category;
    itemsPanel->Activate(category);
    LoadSection(GetStoreSectionFromCategory(category));
}

void StoreController::BackToCategoriesButton_Click() {
    itemsPanel->Deactivate();
    if (currentSubStoreSection) currentSubStoreSection->BackToStoreMainPage();
}

void StoreController::CloseButton_Click() {
    Scene::Load(Scenes::MainMenu);
}

void StoreController::LoadSection(StoreSections section) {
    // SectionLoaded catches up with a category that was chosen meanwhile.
    if (isLoadingSection) return;
    if (currentSubStoreSection) {
        // Categories that share a scene need no reload: going from Shirts to Pants only calls
        // CategoryChanged.
        if (currentSubStoreSection->Section() == section)
            return currentSubStoreSection->CategoryChanged(currentCategory);
        SceneLoader::Unload(SceneOf(currentSubStoreSection->Section()));
    }
    isLoadingSection = true;
    loadingObject->Show();
    SceneLoader::LoadAdditive(SceneOf(section));
}

void StoreController::SectionLoaded(StoreSectionBase& section) {
    // Must be cleared before the LoadSection call below, which would otherwise return at once.
    isLoadingSection = false;
    loadingObject->Hide();
    currentSubStoreSection = &section;
    FitSectionCamera();
    // True for the first section only, so SceneLoaded is not called again when the player changes
    // shops.
    if (std::exchange(initialLoad, false)) SceneLoaded();

    const StoreSections wanted = GetStoreSectionFromCategory(currentCategory);
    // If the player chose Horns while Clothes was loading, wanted is Extra here, and Clothes is
    // unloaded in its turn.
    if (wanted != section.Section()) LoadSection(wanted);
}

void StoreController::FitSectionCamera() {
    // LateUpdate also calls this before the first section has arrived, and a section may have no
    // camera.
    if (!currentSubStoreSection || !currentSubStoreSection->cam) return;
    const platform::Rect area = contentTransform->ScreenRect();
    const platform::Vector2 screen = platform::Canvas::ScreenSize() * platform::Canvas::Scale();
    // The viewport is a fraction of the screen: an area 960 wide at x 480 on a screen 1920 wide
    // gives x 0.25 and width 0.5.
    currentSubStoreSection->cam->SetViewport(
        {area.x / screen.x, area.y / screen.y, area.width / screen.x, area.height / screen.y});
}

// The order of the tests matters: ownership comes first, so an owned item can be selected even if
// NotAvailableYet is set. An instalment item can be selected while RoundsUntilNextPayment is 0 or
// more; at -1 the overdue window opens and the selection stays as it was.
void StoreController::ItemClicked(int itemIndex) {
    User& user = *User::CurrentUser;
    const StoreItemStruct& item = StoreDB::Instance->GetItemOfCategory(currentCategory, itemIndex);
    if (user.HasItem(currentCategory, itemIndex)) {
        user.ItemSelected(item);
    } else if (user.IsThisMorgageItem(currentCategory, itemIndex)) {
        if (user.RoundsUntilNextPayment() < 0) return currentMorgageWindow->ActivatePayOverduePayment();
        user.ItemSelected(item);
    } else if (item.NotAvailableYet) {
        platform::Log("TODO add message Not available");
    } else {
        user.Buy(item, [&] {
            // An item priced at 0 makes no purchase sound.
            if (item.price > 0) platform::Mixer::Play(purchaseSound);
        });
    }
}

// The user can have one instalment item at a time, so a second request opens the window about the
// current one instead of a new offer.
void StoreController::MorgageRequested(int itemIndex) {
    if (User::CurrentUser->HasMorgageItem()) {
        currentMorgageWindow->ActivateAlreadyHasMorgageItem();
    } else {
        morgageWindow->Activate(StoreDB::Instance->GetItemOfCategory(currentCategory, itemIndex));
    }
}

}  // namespace zarvo
