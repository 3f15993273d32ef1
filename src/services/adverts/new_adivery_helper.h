#pragma once

#include <string>

#include "services/adverts/interestial_ad_system_base.h"

namespace zarvo {

class AdiveryClient;

// Rewarded adverts from the second network, whose client keeps one loaded by itself.
class NewAdiveryHelper final : public InterestialAdSystemBase {
public:
    void Describe(platform::Schema& schema) override;

    bool IsAdAvailable() const override;
    void ShowAd(platform::Callback<AdShowResult> whenDone) override;

private:
    void Start() override;
    void Closed(bool rewarded);

    platform::Ref<AdiveryClient> client;
    std::string AppId;
    std::string RewardAd_ID;

    platform::Callback<AdShowResult> done;
};

}  // namespace zarvo
