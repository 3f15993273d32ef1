/*
 * Answers film and banner requests from the house adverts, looked up by zone. Banners are drawn
 * afresh for each request and not remembered, so the caller hands the banner back to report a
 * click.
 */
#include "services/adverts/house/house_tapsell_client.h"

#include "platform/device/links.h"
#include "services/adverts/house/advert_film.h"

namespace zarvo {

REGISTER_COMPONENT(HouseTapsellClient);

void HouseTapsellClient::Describe(platform::Schema& schema) {
    schema.Field("adverts", adverts);
    schema.Field("screen", screen);
}

void HouseTapsellClient::RequestAd(const std::string& zone, bool,
                                   platform::Callback<Answer, const std::string&> answered,
                                   platform::Callback<const std::string&>) {
    // The zone is handed back as the advert's id, because ShowAd finds the film by it. The last
    // callback is never called.
    answered(adverts->films.contains(zone) ? Answer::Available : Answer::NoAdvert, zone);
}

void HouseTapsellClient::ShowAd(const std::string& id, ShowOptions) {
    // A film watched to its end gives endHandler two trues, a closed one two falses. An unlisted
    // id makes at() throw.
    screen->Play(adverts->films.at(id), {this, [this](bool completed) { endHandler(completed, completed); }});
}

void HouseTapsellClient::RequestNativeBanner(const std::string& zone,
                                             platform::Callback<Answer, const NativeAdvert&> answered) {
    const NativeAdvert* banner = adverts->PickNative(zone);
    // The empty advert is a temporary that lives only until the callback returns, so its reference
    // must not be kept.
    if (!banner) return answered(Answer::NoAdvert, {});
    answered(Answer::Available, *banner);
}

void HouseTapsellClient::ReportClick(const NativeAdvert& banner) {
    platform::OpenUrl(banner.link);
}

}  // namespace zarvo
