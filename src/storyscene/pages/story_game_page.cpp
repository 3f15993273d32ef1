/*
 * Lets the player browse the story bikes, buy or choose one, and start a delivery run with it.
 * Opening the page reloads its state from the user, the store and the story data; browsing then
 * redraws a single bike at a time. One index tracks the bike on show and another the bike chosen
 * for the run, and the choice is written to the user when a run starts or a bike is bought.
 * Starting a run passes the lock checks for the delivery first and the ownership check second.
 */
#include "storyscene/pages/story_game_page.h"

#include "economy/store/store_db.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "storyrun/delivery/story_mode_game_play.h"
#include "storyrun/line/story_line.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/events/event_manager.h"
#include "storyscene/pages/story_bike.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {
namespace {

constexpr StoreCategories kStoryBikes = StoreCategories::BikesStory;
// Indexed by the number that OnPlayClick receives, so the order must match what the play buttons
// pass: 1 gives KavexBox, for example.
constexpr std::array kDeliveryOfMode{DeliveryType::KavexBike, DeliveryType::KavexBox,
                                     DeliveryType::KavexFood};

// With four bikes this is 3. The list must not be empty: the result would be -1, and the clamp in
// Browse needs an upper bound of at least 0.
int LastBike() {
    return static_cast<int>(StoreDB::Instance->BikesStory().size()) - 1;
}

}  // namespace

REGISTER_COMPONENT(Story_GamePage);

void Story_GamePage::Describe(platform::Schema& schema) {
    schema.Field("ActivatedMotorsEvent", ActivatedMotorsEvent);
    schema.Field("proObjs", proObjs);
    schema.Field("sfandBoxLock", sfandBoxLock);
    schema.Field("sfandFoodLock", sfandFoodLock);
    schema.Field("buyButtonObj", buyButtonObj);
    schema.Field("selectButtonObj", selectButtonObj);
    schema.Field("bikeLock", bikeLock);
    schema.Field("buyTextPrice", buyTextPrice);
    schema.Field("bikeName", bikeName);
    schema.Field("backgoundIcon", backgoundIcon);
    schema.Field("bikeIcon", bikeIcon);
    schema.Field("rightButton", rightButton);
    schema.Field("leftButton", leftButton);
    schema.Field("selectedColor", selectedColor);
    schema.Field("notSelectedColor", notSelectedColor);
    schema.Field("notBuyyedColor", notBuyyedColor);
    schema.Field("priceFormat", priceFormat);
    schema.Field("boxLockedMessage", boxLockedMessage);
    schema.Field("foodLockedMessage", foodLockedMessage);
    schema.Field("notBoughtMessage", notBoughtMessage);
    schema.Action("Active", [this] { Active(); });
    schema.Action("OnCloseClick", [this] { OnCloseClick(); });
    schema.Action("OnRightClick", [this] { OnRightClick(); });
    schema.Action("OnLeftClick", [this] { OnLeftClick(); });
    schema.Action("OnSelectButtonClick", [this] { OnSelectButtonClick(); });
    schema.Action("OnBuyClick", [this] { OnBuyClick(); });
    schema.Action("OnPlayClick", [this](int mode) { OnPlayClick(mode); });
}

void Story_GamePage::Active() {
    GetNode().Show();
    refresh();
    refreshBike();
}

void Story_GamePage::OnCloseClick() {
    GetNode().Hide();
}

// Resets both indexes, so a choice that was made on the page but not yet used for a run is dropped
// when the page opens again. Until the event exists, both are 0 whatever the user has selected.
void Story_GamePage::refresh() {
    const bool canChoose = EventManager::Instance->IsExistEvent(ActivatedMotorsEvent);
    for (const platform::Ref<platform::Node>& control : proObjs) control->SetShown(canChoose);
    currentIndex = currentSelectedIndex = canChoose ? User::CurrentUser->GetSelectedItem(kStoryBikes) : 0;
    sfandBoxLock->SetShown(!StoryData::SfandBoxPurchased());
    sfandFoodLock->SetShown(!StoryData::SfandFoodPurchased());
}

// Draws the bike at currentIndex in one of three states. If bike 0 is chosen and the player
// browses to an owned bike 2, the select button shows and the background takes notSelectedColor.
// If bike 2 is not owned, the lock, the buy button and notBuyyedColor show instead.
void Story_GamePage::refreshBike() {
    const BikeItemSrtuct& bike = StoreDB::Instance->BikesStory().at(currentIndex);
    const bool isOwned = User::CurrentUser->HasItem(kStoryBikes, currentIndex);
    const bool isChosen = currentIndex == currentSelectedIndex;
    bikeIcon->SetPicture(bike.sprite);
    bikeName->SetText(bike.name);
    bikeLock->SetShown(!isOwned);
    buyButtonObj->SetShown(!isOwned);
    buyTextPrice->SetText(platform::Format(priceFormat, bike.price));
    selectButtonObj->SetShown(isOwned && !isChosen);
    backgoundIcon->SetColor(!isOwned ? notBuyyedColor : isChosen ? selectedColor : notSelectedColor);
    leftButton->SetInteractable(currentIndex > 0);
    rightButton->SetInteractable(currentIndex < LastBike());
}

void Story_GamePage::Browse(int index) {
    // The clamp holds the index at either end even if an arrow's click arrives while that arrow is
    // disabled.
    currentIndex = std::clamp(index, 0, LastBike());
    refreshBike();
}

void Story_GamePage::OnSelectButtonClick() {
    // This changes the page alone; playGame later writes the choice to the user.
    currentSelectedIndex = currentIndex;
    refreshBike();
}

void Story_GamePage::OnBuyClick() {
    // Ownership and selection are recorded in the callback, before Active, because Active reloads
    // both indexes and the owned state from the user. The parked bike is refreshed last, from the
    // same selection.
    User::CurrentUser->Buy(StoreDB::Instance->BikesStory().at(currentIndex).price, [this] {
        User::CurrentUser->BoughtItem(kStoryBikes, currentIndex);
        User::CurrentUser->ItemSelected(kStoryBikes, currentIndex);
        Active();
        Story_GamePlay::Instance->Bike->Refresh();
    });
}

void Story_GamePage::OnPlayClick(int mode) {
    // A number outside 0 to 2 is ignored, which also keeps the array access in range.
    if (mode < 0 || mode >= std::ssize(kDeliveryOfMode)) return;
    const DeliveryType delivery = kDeliveryOfMode[mode];
    // Parcels and food each need their own purchase first. KavexBike has no such check and goes
    // straight on to playGame.
    if (delivery == DeliveryType::KavexBox && !StoryData::SfandBoxPurchased()) return Say(boxLockedMessage);
    if (delivery == DeliveryType::KavexFood && !StoryData::SfandFoodPurchased())
        return Say(foodLockedMessage);
    StoryModeGamePlay::SetCurrentGameplay(delivery);
    playGame();
}

void Story_GamePage::playGame() {
    // The chosen bike may still be one the user does not own, since refresh falls back to index 0
    // without checking ownership.
    if (!User::CurrentUser->HasItem(kStoryBikes, currentSelectedIndex)) return Say(notBoughtMessage);
    // The user's selection and the story's environment are set before the scene load is requested.
    User::CurrentUser->ItemSelected(kStoryBikes, currentSelectedIndex);
    GameController::Instance->currentStory->FreePlayEnvironment = Environments::StoryTehran;
    Scene::LoadGameplay(Environments::StoryTehran, GameplayTypes::StoryMode);
}

void Story_GamePage::Say(const TwoLines& message) {
    Story_GamePlay::Instance->ShowMessage(message[0], message[1]);
}

}  // namespace zarvo
