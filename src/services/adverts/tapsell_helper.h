#pragma once

#include <string>

#include "services/adverts/interestial_ad_system_base.h"

namespace zarvo {

class TapsellClient;

// Rewarded adverts from the first network. It asks for one at the start and after each showing.
class TapsellHelper final : public InterestialAdSystemBase {
public:
    void Describe(platform::Schema& schema) override;

    bool IsAdAvailable() const override { return isAvailable; }
    void ShowAd(platform::Callback<AdShowResult> whenDone) override;

private:
    void Start() override;
    void RequestAd();
    void Finished(bool completed, bool rewarded);

    platform::Ref<TapsellClient> client;
    std::string tapsellKey;
    std::string zoneID;
    bool onlyShowCachedAds = false;

    platform::Callback<AdShowResult> done;
    std::string adID;
    bool isAvailable = false;
};

}  // namespace zarvo
