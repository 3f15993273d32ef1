/*
 * Keeps a copy of the selected story bike's store template standing at the spawn transform. Start
 * fills the spot if a user already exists, and later purchases or page changes go through Refresh.
 * A remembered index decides whether the copy has to be replaced.
 */
#include "storyscene/pages/story_bike.h"

#include "economy/store/store_db.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "ride/bikes/bike.h"
#include "shell/players/user.h"

namespace zarvo {
namespace {

constexpr int kFirstBoughtBike = 1;

}  // namespace

REGISTER_COMPONENT(Story_Bike);

void Story_Bike::Describe(platform::Schema& schema) {
    schema.Field("bikeSpawnTransform", bikeSpawnTransform);
    schema.Field("pointObj", pointObj);
    schema.Action("OnFirstStoryBikeBuy", [this] { OnFirstStoryBikeBuy(); });
}

void Story_Bike::Start() {
    if (User::CurrentUser) Refresh();
}

void Story_Bike::Refresh() {
    const int selected = User::CurrentUser->GetSelectedItem(StoreCategories::BikesStory);
    // The exchange stores the new index and yields the old one, so an unchanged selection keeps
    // its copy. The initial -1 makes a first call with index 0 build one.
    if (std::exchange(currentSelected, selected) == selected) return;
    if (currentBike) currentBike->Destroy();

    currentBike =
        &StoreDB::Instance->BikesStory().at(selected).itemTemplate.Instantiate(bikeSpawnTransform.Get());
    currentBike->SetLocalPosition({});
    currentBike->SetLocalScale({1, 1});
    currentBike->Require<Bike>().Box->Hide();
    currentBike->Find("Exhaust")->Hide();
    currentBike->Require<platform::Animator>().SetEnabled(false);
}

void Story_Bike::SetPos(float x) {
    GetNode().SetX(x);
    // The point gets a marker at its new place.
    pointObj->Hide();
    pointObj->Show();
}

void Story_Bike::OnFirstStoryBikeBuy() {
    User::CurrentUser->BoughtItem(StoreCategories::BikesStory, kFirstBoughtBike);
    // The selection must change before Refresh, which reads it back from the user.
    User::CurrentUser->ItemSelected(StoreCategories::BikesStory, kFirstBoughtBike);
    Refresh();
}

}  // namespace zarvo
