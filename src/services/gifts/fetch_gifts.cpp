/*
 * Opens and closes the gift code screen and holds the settings that the gift windows read through
 * Instance. A gift collected in the section is passed on through a static event, so listeners
 * depend neither on the section nor on this component.
 */
#include "services/gifts/fetch_gifts.h"

#include "platform/content/schema.h"
#include "platform/core/node.h"
#include "platform/core/per_game.h"
#include "services/gifts/gift_section.h"
#include "services/gifts/phone.h"

namespace zarvo::QuarnGames {
namespace {

// A type of its own for PerGame to hold the event under, outside the component.
struct GiftEvents {
    platform::Event<int, int> onCollected;
};

}  // namespace

REGISTER_COMPONENT(FetchGifts);

void RewardCategory::Describe(platform::Schema& schema) {
    schema.Field("categoryIndex", categoryIndex);
    schema.Field("icon", icon);
    schema.Field("textFormat", textFormat);
}

void FetchGifts::Describe(platform::Schema& schema) {
    schema.Field("webserviceUrl", webserviceUrl);
    schema.Field("timeoutSeconds", timeoutSeconds);
    schema.Field("categories", categories);
    schema.Field("noInternetErrorMessage", noInternetErrorMessage);
    schema.Field("serverNotAvailableErrorMessage", serverNotAvailableErrorMessage);
    schema.Field("generalErrorMessage", generalErrorMessage);
    schema.Field("phone", phone);
    schema.Field("giftSection", giftSection);
}

platform::Event<int, int>& FetchGifts::OnCollected() {
    return platform::PerGame<GiftEvents>().onCollected;
}

void FetchGifts::OnCreate() {
    Instance = this;
    phone->GetNode().Hide();
    // The section's own event is relayed to the static one; the lambda needs no capture for that.
    giftSection->OnCollected.Subscribe(this,
                                       [](int category, int item) { OnCollected().Raise(category, item); });
}

void FetchGifts::Activate() {
    // The phone is activated after the node that this screen lives on is shown.
    GetNode().Show();
    phone->Activate();
}

void FetchGifts::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo::QuarnGames
