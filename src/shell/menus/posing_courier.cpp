/*
 * Dresses a model as the current player when the component starts, puts the configured costume
 * over that, and then hangs a new bike on the given place.
 */
#include "shell/menus/posing_courier.h"

#include "economy/dressing/hero_dresser.h"
#include "platform/content/schema.h"
#include "ride/bikes/bike.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(PosingCourier);

void PosingCourier::Describe(platform::Schema& schema) {
    schema.Field("dresser", dresser);
    schema.Field("costume", costume);
    schema.Field("bikePlace", bikePlace);
}

void PosingCourier::Start() {
    if (!User::CurrentUser) return;
    // The player's own clothes go on first; in the other order they would replace the costume.
    User::CurrentUser->DressUp(*dresser);
    for (const platform::Template& garment : costume) dresser->Wear(garment.Instantiate<Clothes>());
    if (bikePlace) ParkBike();
}

// Dereferences the current user without a check of its own, so it relies on the one in Start.
void PosingCourier::ParkBike() const {
    const User& user = *User::CurrentUser;
    const bool isInStory = GameController::Instance->Mode == GameMode::Story;
    Bike& bike = isInStory ? user.InstantiateSelectedBikeStory() : user.InstantiateSelectedBike();
    bike.GetNode().SetParent(&*bikePlace, false);
}

}  // namespace zarvo
