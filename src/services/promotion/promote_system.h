#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "services/downloads/cached_picture.h"
#include "services/promotion/promotion_list.h"

namespace zarvo::TovikPT {

class PromoteBridge;

// Promotes the maker's other games: it downloads a list and its pictures at start-up, and from then on can
// show a banner and a store. Without a network it just never becomes ready.
class PromoteSystem final : public platform::Component {
public:
    static inline platform::Ref<PromoteSystem> Instance;

    void Describe(platform::Schema& schema) override;

    bool IsReady() const { return isReady; }
    Market GetMarket() const { return market; }
    // Only within the banner's own limits.
    void ShowBanner();
    void ShowStore();
    void OnBannerLinkClick();

    platform::Event<> OnReady;
    // Whoever listens pays the coins.
    platform::Event<int> OnRewardCoin;

private:
    void OnCreate() override;
    void Update() override;
    platform::Routine ReadList();
    platform::Routine FetchBannerPicture(bool top);
    platform::Routine FetchIcons();

    platform::Ref<PromoteBridge> portraitBridge;
    platform::Ref<PromoteBridge> landscapeBridge;
    Market market = Market::Cafe;
    std::string bundleID;
    std::string fileUrl;

    Orientation orientation = Orientation::Landscape;
    platform::Ref<PromoteBridge> selectedBridge;
    BannerInfo banner;
    std::vector<GameInfo> games;
    std::int64_t pixelsLeft = CachedPicture::kPixelsPerList;
    bool isReady = false;
    bool isBannerReady = false;
};

}  // namespace zarvo::TovikPT
