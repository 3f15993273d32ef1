#pragma once

#include "platform/core/component.h"
#include "services/adverts/ad_show_result.h"

namespace zarvo {

// One network's way of showing a rewarded advert.
class InterestialAdSystemBase : public platform::Component {
public:
    virtual bool IsAdAvailable() const = 0;
    virtual void ShowAd(platform::Callback<AdShowResult> done) = 0;
};

}  // namespace zarvo
