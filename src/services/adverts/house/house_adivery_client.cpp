/*
 * Answers advert requests from a record of listed adverts. A rewarded placement is looked up among
 * the films and played on the AdvertFilm screen, which reports its end straight to the listener. A
 * native advert is drawn from the placement's list and remembered, so later lookups give the same
 * one.
 */
#include "services/adverts/house/house_adivery_client.h"

#include "platform/device/links.h"
#include "services/adverts/house/advert_film.h"

namespace zarvo {
namespace {

constexpr const char* kNothingListed = "No house advert is listed";

}  // namespace

REGISTER_COMPONENT(HouseAdiveryClient);

void HouseAdiveryClient::Describe(platform::Schema& schema) {
    schema.Field("adverts", adverts);
    schema.Field("screen", screen);
}

void HouseAdiveryClient::PrepareRewardedAd(const std::string& placement) {
    if (!IsLoaded(placement)) return listener.onError(placement, kNothingListed);
    // The answer comes before this call returns, so the listener must already be added.
    listener.onRewardedLoaded(placement);
}

void HouseAdiveryClient::Show(const std::string& placement) {
    // An unlisted placement makes at() throw, so IsLoaded has to hold first.
    screen->Play(adverts->films.at(placement), listener.onRewardedClosed);
}

void HouseAdiveryClient::LoadNativeAd(const std::string& placement, platform::Callback<> loaded,
                                      platform::Callback<const std::string&> failed) {
    const NativeAdvert* advert = adverts->PickNative(placement);
    if (!advert) return failed(kNothingListed);
    // Stored before loaded() runs, because that callback may look the advert up at once, as
    // AdiveryMainMenu::Loaded does. Loading again replaces the earlier draw.
    loadedNatives[placement] = advert;
    loaded();
}

const NativeAdvert* HouseAdiveryClient::LoadedNativeAd(const std::string& placement) const {
    const auto found = loadedNatives.find(placement);
    return found == loadedNatives.end() ? nullptr : found->second;
}

void HouseAdiveryClient::RecordClick(const NativeAdvert& advert) {
    platform::OpenUrl(advert.link);
}

}  // namespace zarvo
