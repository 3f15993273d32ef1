#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/picture.h"

namespace zarvo::TovikPT {

enum class Orientation { Portrait, Landscape };
// The app store whose links are opened.
enum class Market { Cafe, Myket, Other };

// The promotion's banner. Its showings and its claim count for every player on the device.
struct BannerInfo {
    enum class Type { Promote, ComingSoon, FreeCoin };

    bool CanShow() const;
    void SetShow();
    int ShowCount() const;
    bool IsClaimed() const;
    void Claim() const;
    const std::string& getImageUrl(Orientation orientation, bool top) const;
    void OpenURL(Market market) const;

    platform::Picture image;
    platform::Picture topImage;
    std::string bannerTitle;
    std::string bundle;
    Type bannerType = Type::Promote;
    int repeat = 0;      // the most showings; 0 for no limit
    int repeatTime = 0;  // seconds between showings
    std::string bannerDesc;
    std::string buttonText;
    std::string imageUrl_landscape;
    std::string imageUrl_portrait;
    std::string imageUrl_topBanner;
    std::string cafeUrl;
    std::string myketUrl;
    std::string baseUrl;
    int rewardCoin = 0;
    std::string rewardID;
    float LastTimeShowed = 0;
};

// One of the games in the promotion store.
struct GameInfo {
    void OpenURL(Market market) const;

    std::string gameTitle;
    std::string id;
    std::string imageUrl;
    std::string cafeUrl;
    std::string myketUrl;
    std::string buttonText;
    bool isAvailable = false;
    bool isNew = false;
    platform::Picture image;
};

// What the promotion service offers; docs/services.md gives the format. Texts come in display order.
struct PromotionList {
    // Nothing when the text breaks the format. The game with `ownBundleID` is left out.
    static std::optional<PromotionList> Parse(std::string_view text, std::string_view ownBundleID);

    BannerInfo banner;
    std::vector<GameInfo> games;
};

}  // namespace zarvo::TovikPT
