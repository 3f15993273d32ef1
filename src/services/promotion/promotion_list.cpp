/*
 * Parses the promotion list, a banner section followed by game records, and holds the rules for
 * when a banner may show and which link opens. Parse fails on a broken banner section, while the
 * game records have no failure of their own. Show counts and claims live in the settings under
 * keys made from the banner's own texts.
 */
#include "services/promotion/promotion_list.h"

#include "platform/core/time.h"
#include "platform/device/links.h"
#include "platform/storage/settings.h"
#include "services/downloads/line_reader.h"

namespace zarvo::TovikPT {
namespace {

using platform::Settings;

std::string ShowCountKey(const BannerInfo& banner) {
    // A banner titled "Spring" is counted under "SpringshowCount", so a new title starts a new
    // count.
    return banner.bannerTitle + "showCount";
}

std::string ClaimKey(const BannerInfo& banner) {
    // The reward's ID is the key, so a banner that comes back under another title is still
    // claimed.
    return banner.rewardID + "cla";
}

// The lines of a banner's record from its type on. False when a number is not one.
bool ReadBannerDetails(LineReader& lines, BannerInfo& banner) {
    const std::string type = lines.Line();
    if (type == "0") banner.bannerType = BannerInfo::Type::Promote;
    if (type == "1") banner.bannerType = BannerInfo::Type::ComingSoon;
    if (type == "2") banner.bannerType = BannerInfo::Type::FreeCoin;
    const auto repeat = lines.Number();
    const auto repeatTime = lines.Number();
    // The order in the braces is the order of the lines in the record; moving an entry would put
    // texts into the wrong fields.
    for (std::string* text :
         {&banner.bannerDesc, &banner.buttonText, &banner.imageUrl_landscape, &banner.imageUrl_portrait,
          &banner.imageUrl_topBanner, &banner.cafeUrl, &banner.myketUrl, &banner.baseUrl}) {
        *text = lines.Line();
    }
    const auto rewardCoin = lines.Number();
    banner.rewardID = lines.Line();

    // Has to come before the values are read out below.
    if (!repeat || !repeatTime || !rewardCoin) return false;
    banner.repeat = *repeat;
    banner.repeatTime = *repeatTime;
    banner.rewardCoin = *rewardCoin;
    // Free coins of none, or fewer, would take coins at the player's tap.
    return banner.bannerType != BannerInfo::Type::FreeCoin || banner.rewardCoin > 0;
}

// Every record overwrites the one before it.
bool ReadBannerSection(LineReader& lines, BannerInfo& banner) {
    do {
        std::string title = lines.Line();
        std::string bundle = lines.Line();
        // A text that ends by here has no further record, and what was read before stands.
        if (lines.AtEnd()) return true;
        banner.bannerTitle = std::move(title);
        banner.bundle = std::move(bundle);
        if (!ReadBannerDetails(lines, banner) || lines.AtEnd()) return false;
    } while (!lines.Line().starts_with('*'));
    return true;
}

GameInfo ReadGame(LineReader& lines) {
    GameInfo game;
    game.gameTitle = lines.Line();
    game.id = lines.Line();
    game.isNew = lines.Line() == "1";
    game.imageUrl = lines.Line();
    game.cafeUrl = lines.Line();
    game.myketUrl = lines.Line();
    game.isAvailable = lines.Line() == "1";
    // A missing text becomes an empty one, for which the store button hides its plate.
    game.buttonText = lines.ButtonText().value_or("");
    return game;
}

}  // namespace

std::optional<PromotionList> PromotionList::Parse(std::string_view text, std::string_view ownBundleID) {
    LineReader lines(text);
    PromotionList list;
    if (!ReadBannerSection(lines, list.banner)) return std::nullopt;
    while (!lines.OnlyBlanksRemain() && list.games.size() < kMaxListedGames) {
        GameInfo game = ReadGame(lines);
        // The running game is dropped, and so doesn't use up a place under kMaxListedGames.
        if (game.id != ownBundleID) list.games.push_back(std::move(game));
    }
    return list;
}

bool BannerInfo::CanShow() const {
    // Unclaimed free coins pass over both limits below.
    if (bannerType == Type::FreeCoin && !IsClaimed()) return true;
    // With repeat 3 and repeatTime 60, a banner shown at 100 may return from 160 on, until three
    // showings are counted. A repeat of 0 sets no such cap.
    if (repeat > 0 && ShowCount() >= repeat) return false;
    return LastTimeShowed == 0 || platform::Time::Now() >= LastTimeShowed + static_cast<float>(repeatTime);
}

void BannerInfo::SetShow() {
    Settings::SetInt(ShowCountKey(*this), ShowCount() + 1);
    // Unlike the count, this time isn't written to the settings.
    LastTimeShowed = platform::Time::Now();
}

int BannerInfo::ShowCount() const {
    return Settings::GetInt(ShowCountKey(*this));
}

bool BannerInfo::IsClaimed() const {
    return Settings::GetInt(ClaimKey(*this)) == 1;
}

void BannerInfo::Claim() const {
    Settings::SetInt(ClaimKey(*this), 1);
}

const std::string& BannerInfo::getImageUrl(Orientation orientation, bool top) const {
    // The top picture is the same for both orientations.
    if (top) return imageUrl_topBanner;
    return orientation == Orientation::Landscape ? imageUrl_landscape : imageUrl_portrait;
}

void BannerInfo::OpenURL(Market market) const {
    platform::OpenDownloadedUrl(market == Market::Cafe    ? cafeUrl
                                : market == Market::Myket ? myketUrl
                                                          : baseUrl);
}

void GameInfo::OpenURL(Market market) const {
    // Games have no base link, so markets other than Myket get cafeUrl.
    if (isAvailable) platform::OpenDownloadedUrl(market == Market::Myket ? myketUrl : cafeUrl);
}

}  // namespace zarvo::TovikPT
