/*
 * Finds the record of the build's store and opens rating pages with it. OpenRateWindow is for this
 * game and follows GameController's store, while OpenRatePage takes any bundle identifier and
 * always uses the Cafe Bazaar link. Both need their link patterns filled from the schema first.
 */
#include "shell/general_settings.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/device/java_bridge.h"
#include "platform/device/links.h"
#include "shell/game_controller.h"

namespace zarvo {
namespace {

// The store's app opens its rating form for an edit intent.
void EditInStoreApp(const std::string& link) {
    // A device without an app for this intent raises a JavaError; the same link then opens as an
    // ordinary URL.
    try {
        platform::JavaBridge::Current().StartActivity("android.intent.action.EDIT", link);
    } catch (const platform::JavaError& error) {
        platform::Log("The rating form could not be opened: {}", error.what());
        platform::OpenUrl(link);
    }
}

}  // namespace

REGISTER_COMPONENT(GeneralSettings);

void GeneralSettings::Describe(platform::Schema& schema) {
    schema.Field("storeSpecificSettings", storeSpecificSettings);
    schema.Field("myketCommentLink", myketCommentLink);
    schema.Field("cafeBazaarDetailsLink", cafeBazaarDetailsLink);
    schema.Field("facebookUrl", facebookUrl);
    schema.Field("instagramUrl", instagramUrl);
    schema.Field("telegramUrl", telegramUrl);
    schema.Field("SupportEmail", SupportEmail);
    schema.Field("ContactEmailSubject", ContactEmailSubject);
}

const StoreSpecificSettings* GeneralSettings::StoreSpecificSetting() const {
    const Stores store = GameController::Instance->store;
    // The first record with the store wins. The result points into the vector, so it holds only
    // while the list is unchanged.
    const auto found = std::ranges::find(storeSpecificSettings, store, &StoreSpecificSettings::store);
    if (found != storeSpecificSettings.end()) return &*found;
    platform::Log("No Store Specific Settings for {} in general settings", platform::NameOf(store));
    return nullptr;
}

void GeneralSettings::OpenRateWindow() const {
    const GameController& game = *GameController::Instance;
    if (game.store == Stores::Myket) {
        platform::OpenUrl(platform::Format(myketCommentLink, game.PackageId()));
    } else if (game.store == Stores::CafeBazaar) {
        // Without a record nothing opens and only the log tells. Stores other than these two do
        // nothing at all.
        if (const auto* pages = StoreSpecificSetting()) EditInStoreApp(pages->ratePageUrl);
    }
}

void GeneralSettings::OpenRatePage(std::string_view bundleId) const {
    EditInStoreApp(platform::Format(cafeBazaarDetailsLink, bundleId));
}

}  // namespace zarvo
