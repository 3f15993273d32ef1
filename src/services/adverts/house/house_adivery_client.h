/*
 * Declares an advert client whose answers come from a content record and whose films run on an
 * AdvertFilm screen, with one listener for rewarded results and a map of the native adverts drawn
 * so far.
 */
#pragma once

#include <map>

#include "platform/content/record.h"
#include "services/adverts/adivery_client.h"
#include "services/adverts/house/house_adverts.h"

namespace zarvo {

class AdvertFilm;

// Stands in for the second network with house adverts. It contacts nobody and answers at once.
class HouseAdiveryClient final : public AdiveryClient {
public:
    void Describe(platform::Schema& schema) override;

    void Configure(const std::string&) override {}
    // One listener is held, so a later call replaces the earlier one.
    void AddListener(Listener added) override { listener = std::move(added); }

    void PrepareRewardedAd(const std::string& placement) override;
    // Loaded here means listed: the answer does not depend on PrepareRewardedAd having been
    // called.
    bool IsLoaded(const std::string& placement) const override { return adverts->films.contains(placement); }
    void Show(const std::string& placement) override;

    void LoadNativeAd(const std::string& placement, platform::Callback<> loaded,
                      platform::Callback<const std::string&> failed) override;
    const NativeAdvert* LoadedNativeAd(const std::string& placement) const override;
    void RecordClick(const NativeAdvert& advert) override;

private:
    platform::Record<HouseAdverts> adverts;
    platform::Ref<AdvertFilm> screen;

    Listener listener;
    // The pointers lead into the lists of the adverts record and own nothing, so those lists must
    // stay unchanged while entries are held.
    std::map<std::string, const NativeAdvert*> loadedNatives;
};

}  // namespace zarvo
