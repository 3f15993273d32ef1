#pragma once

#include <string>

#include "platform/core/component.h"
#include "services/adverts/native_advert.h"
#include "services/adverts/tapsell_client.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

class WindowBase;

// Keeps one banner advert ready, and shows it between two scenes when the router asks.
class TapsellBannerManager final : public platform::Component {
public:
    static inline platform::Ref<TapsellBannerManager> Instance;

    void Describe(platform::Schema& schema) override;

    bool IsAdAvailable() const { return isAvailable; }
    // `done` runs once, when the banner is clicked or closed.
    void ShowAd(platform::Callback<> done);
    void Banner_Clicked();
    void CloseButton_Click();
    void Deactivate();
    void RequestAd();

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void RequestAdAfter(float seconds);
    void Answered(TapsellClient::Answer answer, const NativeAdvert& banner);

    platform::Ref<TapsellClient> client;
    std::string zoneID;
    platform::Ref<WindowBase> panel;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> descText;
    platform::Ref<platform::Text> callToActionText;
    platform::Ref<platform::Image> bannerImage;
    platform::Ref<platform::Image> bannerIcon;

    NativeAdvert ad;
    // The next banner usually arrives while this one is still on screen.
    NativeAdvert shownAd;
    bool isAvailable = false;
    platform::Callback<> doneMethod;
    platform::Task nextRequest;
};

}  // namespace zarvo
