#pragma once

#include <vector>

#include "platform/core/component.h"
#include "services/adverts/ad_show_result.h"

namespace zarvo {

class InterestialAdSystemBase;

// Shows a rewarded advert through the first network that has one ready, within the daily cap.
class InterestialAdManager final : public platform::Component {
public:
    static inline platform::Ref<InterestialAdManager> Instance;

    void Describe(platform::Schema& schema) override;

    bool IsAdAvailable() const { return FirstReadySystem() != nullptr; }
    // `done` is called once. While an advert is showing, asking for another fails.
    void ShowAd(platform::Callback<AdShowResult> done);

private:
    void OnCreate() override;
    InterestialAdSystemBase* FirstReadySystem() const;
    void AdDone(AdShowResult result);

    // In order of preference.
    std::vector<platform::Ref<InterestialAdSystemBase>> adSystems;

    platform::Callback<AdShowResult> doneMethod;
    bool isShowing = false;
};

}  // namespace zarvo
