#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "services/downloads/cached_picture.h"
#include "services/gifts/gift_reply.h"
#include "services/posters/games_list.h"
#include "services/promotion/promotion_list.h"
#include "shell/helpers/strings.h"
#include "text/persian_char.h"

namespace zarvo {
namespace {

using QuarnGames::GiftStruct;
using QuarnGames::ParseGamesList;
using QuarnGames::ParseGiftReply;
using TovikPT::BannerInfo;
using TovikPT::PromotionList;

const std::string kBanner = "T\nb\n2\n +3 \n60\nd\ngo\nl\np\nt\nc\nm\no\n50\nr\n";
const std::string kPromotion = kBanner + "*\nA\na\n1\ni\nc\nm\n1\nGet\n*\nB\nb\n0\ni\nc\nm\n0\n*\n";
const std::string kGames = "A\na\nhttp://h/a.png\nu\nبگیر\n*\nB\nb\ni\nu\n*\nC\nc\ni\nu\n";
const std::string kGifts = "done\n-1\n500\nعید\nمبارک\n---\n-6\n0\n---\n";

TEST(DownloadedFormats, ThePromotionListIsReadWithAnyLineEnds) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        const auto list = PromotionList::Parse(ReplaceAll(kPromotion + "\n", "\n", end), "own").value();
        EXPECT_EQ(list.banner.repeat, 3);
        EXPECT_EQ(list.banner.rewardID, "r");
        ASSERT_EQ(list.games.size(), 2u);
        EXPECT_EQ(list.games[0].buttonText, "Get");
        EXPECT_EQ(list.games[1].buttonText, "");
    }
}

TEST(DownloadedFormats, TheLastBannerCountsAndABrokenOneSpoilsTheList) {
    const std::string second = ReplaceAll(kBanner, "T\nb\n2", "U\nb\n?");
    const BannerInfo banner = PromotionList::Parse(kBanner + "-\n" + second + "*", "own").value().banner;
    EXPECT_EQ(banner.bannerTitle, "U");
    EXPECT_EQ(banner.bannerType, BannerInfo::Type::FreeCoin) << "an unknown type leaves the earlier one";
    EXPECT_EQ(PromotionList::Parse(kBanner + "-\n", "own").value().banner.bannerTitle, "T");

    for (const std::string& broken :
         {kBanner, ReplaceAll(kPromotion, "60", "1m"), ReplaceAll(kPromotion, "50", "2147483648")}) {
        EXPECT_FALSE(PromotionList::Parse(broken, "own")) << broken;
    }
}

TEST(DownloadedFormats, OnlyAGameWithAButtonTextIsAvailable) {
    std::vector<bool> available;
    for (const auto& game : ParseGamesList(kGames)) available.push_back(game.isAvailable);
    EXPECT_THAT(available, testing::ElementsAre(true, false, false));
}

TEST(DownloadedFormats, GiftReplies) {
    using Gifts = std::vector<GiftStruct>;
    std::string twelve = "done\n";
    for (int i = 0; i < 12; ++i) twelve += "1\n2\n---\n";
    const std::pair<std::string, std::optional<Gifts>> cases[] = {
        {"\xEF\xBB\xBF" + kGifts + "\n", Gifts{{-1, 500, "عید\nمبارک"}, {-6, 0, ""}}},
        {twelve + "rubbish", Gifts(10, {1, 2, ""})},
        {"done", Gifts{}},
        {"not done\n1\n2\n---", Gifts{}},
        {" \r\n", std::nullopt},
        {"done\n1\n2\nno end", std::nullopt},
        {"done\n1\n99999999999\n---", std::nullopt}};
    for (const auto& [reply, gifts] : cases) EXPECT_EQ(ParseGiftReply(reply), gifts) << reply;
}

TEST(DownloadedFormats, ACacheFileIsNamedByTheLastPartOfItsAddress) {
    const std::pair<const char*, const char*> cases[] = {{"https://h/a/race-2.png", "race-2.png"},
                                                         {"https://h/../../settings.db", "settings.db"},
                                                         {"https://h/..", "%2E."},
                                                         {"https://h/..\\x.png?v=2", "%2E.%5Cx.png%3Fv%3D2"}};
    for (const auto& [address, name] : cases) EXPECT_EQ(CachedPicture::FileNameOf(address), name);
}

std::string Mangled(std::string text, std::mt19937& random) {
    const std::string scraps[] = {"\n",  "\r",          "*",  "---",  "-",   "+",
                                  "/..", "99999999999", "{}", {'\0'}, "\xd8"};
    for (auto edits = 1 + random() % 6; edits > 0; --edits) {
        const size_t at = random() % (text.size() + 1);
        switch (random() % 4) {
            case 0: text.insert(at, scraps[random() % std::size(scraps)]); break;
            case 1: text.insert(at, 1, static_cast<char>(random())); break;
            case 2: text.erase(at, random() % 8); break;
            default: text.resize(at);
        }
    }
    return text;
}

TEST(DownloadedFormats, FuzzedTextsAreReadOrRefusedWithoutHarm) {
    const auto expectPlainFileName = [](const std::string& address) {
        const std::string name = CachedPicture::FileNameOf(address);
        EXPECT_FALSE(name.starts_with('.') || name.find_first_of(std::string("/\\\0", 3)) != name.npos)
            << name;
    };
    static std::mt19937 random(9);
    for (int round = 0; round < 5000; ++round) {
        const auto list = PromotionList::Parse(Mangled(kPromotion, random), "a").value_or(PromotionList{});
        for (const auto& game : list.games) {
            EXPECT_NE(game.id, "a");
            expectPlainFileName(game.imageUrl);
        }
        for (const auto& game : ParseGamesList(Mangled(kGames, random))) {
            expectPlainFileName(game.imageUrl);
            EXPECT_NO_THROW(PersianChar::PersianDisplayText(game.buttonText));
        }
        for (const auto& gift : ParseGiftReply(Mangled(kGifts, random)).value_or(std::vector<GiftStruct>{})) {
            EXPECT_NO_THROW(PersianChar::PersianDisplayText(gift.Reason));
        }
    }
}

}  // namespace
}  // namespace zarvo
