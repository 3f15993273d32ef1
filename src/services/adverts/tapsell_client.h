#pragma once

#include <string>

#include "platform/core/component.h"

namespace zarvo {

struct NativeAdvert;

// What the game asks of its first advert network. Every request is answered once.
class TapsellClient : public platform::Component {
public:
    enum class Answer { Available, NoAdvert, Error, NoNetwork };

    struct ShowOptions {
        bool isBackDisabled;
        bool isImmersive;
        bool asksFirst;
        bool isLockedToLandscape;
    };

    virtual void Initialize(const std::string& key) = 0;

    // Both callbacks get the advert's id.
    virtual void RequestAd(const std::string& zone, bool onlyCached,
                           platform::Callback<Answer, const std::string&> answered,
                           platform::Callback<const std::string&> expiring) = 0;
    virtual void ShowAd(const std::string& id, ShowOptions options) = 0;
    // Hears the end of every shown advert: whether it was completed, and whether it was rewarded.
    virtual void SetEndHandler(platform::Callback<bool, bool> ended) = 0;

    virtual void RequestNativeBanner(const std::string& zone,
                                     platform::Callback<Answer, const NativeAdvert&> answered) = 0;
    virtual void ReportShown(const NativeAdvert& banner) = 0;
    virtual void ReportClick(const NativeAdvert& banner) = 0;
};

}  // namespace zarvo
