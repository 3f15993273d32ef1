#pragma once

#include "platform/content/record.h"
#include "services/adverts/house/house_adverts.h"
#include "services/adverts/tapsell_client.h"

namespace zarvo {

class AdvertFilm;

// Stands in for the first network with house adverts. It contacts nobody and answers at once; an advert's id
// is its zone.
class HouseTapsellClient final : public TapsellClient {
public:
    void Describe(platform::Schema& schema) override;

    void Initialize(const std::string&) override {}
    void RequestAd(const std::string& zone, bool onlyCached,
                   platform::Callback<Answer, const std::string&> answered,
                   platform::Callback<const std::string&> expiring) override;
    void ShowAd(const std::string& id, ShowOptions options) override;
    void SetEndHandler(platform::Callback<bool, bool> ended) override { endHandler = std::move(ended); }

    void RequestNativeBanner(const std::string& zone,
                             platform::Callback<Answer, const NativeAdvert&> answered) override;
    void ReportShown(const NativeAdvert&) override {}
    void ReportClick(const NativeAdvert& banner) override;

private:
    platform::Record<HouseAdverts> adverts;
    platform::Ref<AdvertFilm> screen;

    platform::Callback<bool, bool> endHandler;
};

}  // namespace zarvo
