/*
 * Runs the advert managers inside a launched game and checks what the player sees, hears and gets
 * reported. A test sets up its adverts record first, launches, then asks for films or changes
 * scenes while Play scripts tap and let time pass. Film outcomes come back through a callback into
 * one shared list, which is compared at the end.
 */
#include <string>

#include "platform/audio/mixer.h"
#include "platform/content/scene_loader.h"
#include "platform/core/time.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/adverts/interestial_ad_manager.h"
#include "services/adverts/tapsell_banner_manager.h"
#include "services/services_test.h"

namespace zarvo {
namespace {

using testing::ElementsAre;
using enum AdShowResult;

class AdvertsTest : public ServicesTest, public platform::Object {
protected:
    void LaunchWith(const std::string& houseAdverts) {
        platform::Content::Provide("records", "services/house_adverts", houseAdverts);
        Launch();
    }

    // Only starts the request. The outcome is appended when the callback runs, so a film's entry
    // can come after that of a later request.
    void AskForFilm() {
        InterestialAdManager::Instance->ShowAd(
            {this, [this](AdShowResult result) { results.push_back(result); }});
    }

    static platform::Picture PictureAt(std::string_view path) {
        return NodeAt(path).Require<platform::Image>().GetPicture();
    }

    std::vector<AdShowResult> results;
};

// The between-scenes entry fills every part of the billboard, while the main-menu one has just a
// title, an icon and a link. The icon paths are also names that Picture::Find knows, which lets
// the tests compare pictures directly.
const std::string kNatives = R"(
natives:
  between-scenes:
    - {title: Tea, description: Hot and sweet, callToAction: Order, icon: ui/icons/food, landscapeBanner: ui/icons/road,
       link: 'https://tea.example'}
  main-menu: [{title: نان, icon: ui/icons/food, link: 'https://bread.example'}]
)";

TEST_F(AdvertsTest, TheCapLiftsOnTheNextDayAndTheMusicComesBack) {
    Launch();
    // Ten films already counted make the first request end in ReachLimit. Moving the day on lets
    // the second one through.
    platform::Settings::SetInt("Ad_AdCount", 10);
    AskForFilm();
    platform::Calendar::SetDayOfYear(platform::Calendar::DayOfYear() + 1);
    // Both levels are read before the film starts, because it lowers them and they must return to
    // exactly these values.
    const float music = platform::Mixer::Level("MusicVol");
    const float street = platform::Mixer::Level("EnvironmentVol");
    AskForFilm();
    EXPECT_LT(platform::Mixer::Level("MusicVol"), music);
    EXPECT_LT(platform::Mixer::Level("EnvironmentVol"), street);
    const auto secondsLeft = [] {
        return std::stoi(NodeAt("AdvertFilm/SecondsLeft/Label").Require<platform::Text>().GetText());
    };
    const int atFirst = secondsLeft();
    Play("wait 1.1");
    EXPECT_EQ(secondsLeft(), atFirst - 1) << "the film counts down what is left of it";
    EXPECT_NEAR(NodeAt("AdvertFilm/Status/Progress").Require<platform::Slider>().GetValue(), 0.1, 0.01);
    // Asked while the second request's film is still up, so this one fails at once and Failed
    // lands ahead of Installed.
    AskForFilm();
    // A count of 1 rather than 11 shows that the new day started again from zero.
    Play("until hidden AdvertFilm\nexpect stored Ad_AdCount == 1");
    EXPECT_THAT(results, ElementsAre(ReachLimit, Failed, Installed));
    EXPECT_EQ(platform::Mixer::Level("MusicVol"), music);
    EXPECT_EQ(platform::Mixer::Level("EnvironmentVol"), street);
}

TEST_F(AdvertsTest, TheSecondNetworkServesWhenTheFirstHasNothing) {
    platform::Content::Provide("records", "services/house_adverts", "films: {spare: films/advert}");
    // The reward ID has to match a listed film, and the record above lists only spare. The edit
    // must be in place before Launch.
    edits.emplace_back("RewardAd_ID: free-coins", "RewardAd_ID: spare");
    Launch();
    EXPECT_TRUE(InterestialAdManager::Instance->IsAdAvailable());
    AskForFilm();
    Play("tap AdvertFilm/CloseButton");
    AskForFilm();
    // Two films were opened but the count is 1, so the one closed early is not counted.
    Play("until hidden AdvertFilm\nexpect stored Ad_AdCount == 1");
    EXPECT_THAT(results, ElementsAre(CancelledByUser, Showed));
}

TEST_F(AdvertsTest, WithNothingListedNothingIsShown) {
    LaunchWith("films: {}");
    EXPECT_FALSE(InterestialAdManager::Instance->IsAdAvailable()) << "the free coins menu offers no film";
    AskForFilm();
    EXPECT_THAT(results, ElementsAre(Failed));
    Play("expect log \"Ad not available\"\nwait 61");
    GoTo(Scenes::MainMenu);
    Play("expect scene MainMenu\nexpect hidden PartnerButton");
}

TEST_F(AdvertsTest, TheBannerContinuesALoadOnceAndAtMostEveryMinute) {
    LaunchWith(kNatives);
    int loads = 0;
    Play("wait 60");
    platform::SceneLoader::OnReplacing().Subscribe(this, [&loads](const std::string&) { ++loads; });
    GoTo(Scenes::Gameplay);
    EXPECT_EQ(platform::Time::Delta(), 0) << "the old scene stands still behind the banner";
    EXPECT_EQ(PictureAt("Billboard/Picture"), platform::Picture::Find("ui/icons/road"));
    EXPECT_EQ(PictureAt("Billboard/AdvertIcon"), platform::Picture::Find("ui/icons/food"));
    Play(R"(expect scene SelectMode
            expect text Headline Tea
            expect text Description "Hot and sweet"
            expect text CallToAction/Label Order
            tap CallToAction
            expect log https://tea.example)");
    // The tapped banner is clicked and closed twice more by direct calls, and loads must stay at
    // 1.
    for (int tap = 0; tap < 2; ++tap) {
        TapsellBannerManager::Instance->Banner_Clicked();
        TapsellBannerManager::Instance->CloseButton_Click();
        player.Step();
    }
    EXPECT_EQ(loads, 1);

    // At 50 seconds the change goes straight through and loads becomes 2. Ten more make the full
    // minute, so the next change waits behind a billboard until it is closed.
    Play("wait 50");
    GoTo(Scenes::Gameplay);
    EXPECT_EQ(loads, 2);
    Play("wait 10");
    GoTo(Scenes::MainMenu);
    Play(
        "tap Billboard/CloseButton\nuntil tappable PartnerButton\nexpect text PartnerButton/Label نان\n"
        "tap PartnerButton\nexpect log https://bread.example");
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(PictureAt("PartnerButton/Icon"), platform::Picture::Find("ui/icons/food"));

    // A banner closed without a tap on it still has the next one loaded.
    Play("wait 60");
    GoTo(Scenes::Gameplay);
    Play("expect text Headline Tea\ntap Billboard/CloseButton");
}

}  // namespace
}  // namespace zarvo
