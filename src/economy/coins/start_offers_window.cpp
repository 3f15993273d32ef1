/*
 * Keeps the player's coins in step with the ticked card. The cards raise tick and untick events,
 * which buy or refund an offer, and selectedIndex tells whether an event concerns the offer that
 * is paid for. Code that unticks a card therefore gets a refund only while selectedIndex still
 * names that card.
 */
#include "economy/coins/start_offers_window.h"

#include "economy/coins/start_offer_slot.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "shell/helpers/formats.h"
#include "shell/players/user.h"

namespace zarvo {

REGISTER_COMPONENT(StartOffersWindow);

void StartOffer::Describe(platform::Schema& schema) {
    schema.Field("meters", meters);
    schema.Field("time", time);
    schema.Field("price", price);
    schema.Field("sprite", sprite);
}

void StartOffersWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("slots", slots);
    schema.Field("offers", offers);
    schema.Field("letsGoButton", letsGoButton);
    schema.Action("LetsGoButton_Click", [this] { LetsGoButton_Click(); });
}

void StartOffersWindow::OnCreate() {
    for (const auto& slot : slots) {
        slot->OnSelected.Subscribe(this, &StartOffersWindow::OfferTicked);
        slot->OnDeselected.Subscribe(this, &StartOffersWindow::OfferUnticked);
    }
}

void StartOffersWindow::Activating() {
    // First, so that clearing the cards does not refund an offer that has been used.
    SetSelectedIndex(kNone);
    const Formats& formats = *Formats::Instance;
    for (int i = 0; i < std::ssize(slots); ++i) {
        // Cards and offers are paired by position, and at() throws if there are fewer offers than
        // cards.
        const StartOffer& offer = offers.at(i);
        slots[i]->SetUp(i, formats.GetDistanceString(static_cast<float>(offer.meters)),
                        platform::Format(formats.coinsFormat, offer.price), offer.sprite);
    }
}

const StartOffer* StartOffersWindow::SelectedOffer() const {
    // The pointer leads into offers and is good only while that list stays as it is.
    return selectedIndex == kNone ? nullptr : &offers[selectedIndex];
}

void StartOffersWindow::SetSelectedIndex(int index) {
    selectedIndex = index;
    letsGoButton->SetInteractable(index != kNone);
}

void StartOffersWindow::OfferTicked(int index) {
    if (index == selectedIndex) return;
    // Unticking the old card refunds it through OfferUnticked, which also clears the index and the
    // unused coins. The new index and price must be stored after that, or they would be wiped.
    const auto paid = [&] {
        if (selectedIndex != kNone) slots[selectedIndex]->SetIsSelected(false);
        SetSelectedIndex(index);
        User::CurrentUser->SetUnusedHeadStartCoins(offers[index].price);
    };
    // The last callback unticks a card whose index never became selectedIndex, so OfferUnticked
    // ignores it and an earlier offer stays paid.
    User::CurrentUser->Buy(offers[index].price, paid, [&] { slots[index]->SetIsSelected(false); });
}

void StartOffersWindow::OfferUnticked(int index) {
    if (index != selectedIndex) return;
    User::CurrentUser->RefundCoins(offers[index].price);
    User::CurrentUser->SetUnusedHeadStartCoins(0);
    SetSelectedIndex(kNone);
}

}  // namespace zarvo
