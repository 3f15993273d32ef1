/*
 * Plays the street scene by scripted taps and keys and checks what the player sees, hears and pays
 * there, from walking and markers to shops, films and the pause. A test starts at a chosen episode
 * and checkpoint, some with a set number of coins, drives the scene and then reads its nodes or
 * shared objects such as User and EventManager. The waits belong to the tests, since walks, fades
 * and talks take time. Where a conversation stands between two steps, ReadToTheEnd has to clear it
 * first. Changes to a job or a figure are made after StartAt and before the step that uses them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "economy/store/store_db.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/screen.h"
#include "platform/ui/box.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "storyscene/conversation/conversation_system.h"
#include "storyscene/events/event_manager.h"
#include "storyscene/points/interactive_point.h"
#include "storyscene/points/story_ip_visual.h"
#include "storyscene/video/video_player_system.h"
#include "storyscene/walk/story_black_loading.h"
#include "storyscene/walk/story_camera.h"
#include "support/story_test.h"

namespace zarvo {
namespace {

class StoryStreetTest : public StoryTest {};

TEST_F(StoryStreetTest, CourierAndCameraStopAtTheEndOfThePlace) {
    StartAt(0, 0);
    for (const float end : {1.f, -1.f}) {
        // Holding the button for 15 seconds is more than the walk needs, so he is stopped by the
        // end of the place and not by the release.
        Play(end > 0 ? "press RightButton\nwait 15\nrelease" : "press LeftButton\nwait 15\nrelease");
        EXPECT_NEAR(Courier().X(), 21 * end, 0.1);
        EXPECT_EQ(Courier().Figure().LocalScale().x > 0, end > 0) << "he faces the way he walked";
        // The two points close in on the edge of the view: 22.4 is seen and 22.6 is not, so it
        // lies near 22.5, about 1.5 beyond where he stops.
        EXPECT_TRUE(Story_GamePlay::Instance->MyCamera->IsInCamera({22.4f * end, 0})) << end;
        EXPECT_FALSE(Story_GamePlay::Instance->MyCamera->IsInCamera({22.6f * end, 0})) << end;
    }

    // He still stands at the left end, where the loop left him, so only that side is checked. A
    // wider view from the same camera position would reach past the edge, so the camera has to
    // move inwards; the wait gives it time.
    platform::Screen::SetSize({2340, 1080});
    player.Wait(2);
    EXPECT_FALSE(Story_GamePlay::Instance->MyCamera->IsInCamera({-22.6f, 0})) << "in a widened window";
}

TEST_F(StoryStreetTest, TheArrowToTheBikeStaysWholeOnTheScreenEdge) {
    StartAt(0, 0);
    const auto& arrow = NodeAt("Locator").Require<platform::Box>();
    const auto& screen = NodeAt("Interface").Require<platform::Box>();
    Play("press RightButton\nwait 6\nrelease");
    // The bike must be out of view first, otherwise the arrow would have no reason to sit at the
    // edge.
    ASSERT_FALSE(Story_GamePlay::Instance->MyCamera->IsInCamera(NodeAt("ParkedBike").Position()));
    // The arrow's offset from the middle plus half its width has to equal half the screen. With a
    // screen 1000 wide and an arrow 100 wide it would stand at 450 or -450, its outer side just
    // touching the edge.
    EXPECT_FLOAT_EQ(std::abs(arrow.AnchoredPosition().x) + arrow.Width() / 2, screen.Width() / 2);
}

TEST_F(StoryStreetTest, TheBlackPageCanBeShownAgainTheMomentItHasGone) {
    StartAt(0, 0);
    Story_GamePlay& scene = *Story_GamePlay::Instance;
    bool hasEnded = false;
    const platform::Callback<> end{&scene, [&hasEnded] { hasEnded = true; }};
    // The second request is made from inside the callback that ends the first. The page must be
    // ready for use again by the time it calls back, or the inner request is lost and hasEnded
    // stays false.
    scene.RefreshEnvBehindBlackPage({&scene, [&] { scene.RefreshEnvBehindBlackPage(end); }});
    Play("wait 3\nexpect hidden BlackLoading");
    EXPECT_TRUE(hasEnded);
}

// Asked for again while it fades out, the black page comes back and covers the street once more.
TEST_F(StoryStreetTest, TheBlackPageAskedForAsItFadesOutComesBack) {
    StartAt(0, 0);
    Story_GamePlay& scene = *Story_GamePlay::Instance;
    Story_BlackLoading& page = *scene.BlackLoading;
    int covered = 0;
    page.Show("", {&scene, [&] { page.Hide({&scene, [] {}}); }});
    Play("wait 0.8");  // covered, and a little way into fading out
    page.Show("", {&scene, [&] { ++covered; }});
    // Nothing hides the page after the second Show, so it must still be there after 2 seconds. If
    // the first fade-out went on regardless, it would be gone by now.
    Play("wait 2\nexpect shown BlackLoading");
    EXPECT_EQ(covered, 1);
}

// Back from a talk indoors, the courier stands at the door he went in by, and hears the street again.
TEST_F(StoryStreetTest, BackFromIndoorsTheCourierStandsAtTheDoor) {
    StartAt(0, 0);
    const auto& street = NodeAt("Ambience/Street").Require<platform::AudioSource>();
    const auto& indoors = NodeAt("Ambience/Indoors").Require<platform::AudioSource>();
    Play(
        "press LeftButton\nuntil tappable WakeUpMarker\nrelease\ntap WakeUpMarker\nuntil shown BlackLoading");
    // Read while the black page is up, when he has reached the marker but not yet come back from
    // indoors.
    const float door = Courier().X();
    Play("until shown Talk\nwait 2");
    // The 2 seconds before this let one ambience fade in and the other fade out, so the volumes
    // are compared once they have settled.
    EXPECT_TRUE(indoors.IsPlaying() && indoors.Volume() > 0.5f);
    EXPECT_LT(street.Volume(), 0.1f);
    ReadToTheEnd();
    Play("until tappable PauseButton\nwait 2");
    EXPECT_NEAR(Courier().X(), door, 0.2f);
    EXPECT_TRUE(street.IsPlaying() && street.Volume() > 0.5f);
    EXPECT_FALSE(indoors.IsPlaying());
}

TEST_F(StoryStreetTest, ATapOnANearPointEndsTheWalkToAFarOne) {
    StartAt(0, 6);
    // Both markers are tapped in a row, and the second replaces the first as his goal. The 3
    // seconds would be enough for a walk to the helmet that was still going on to open the shop,
    // which the last line rules out.
    Play(
        "key Left 0.3\ntap HelmetMarker\ntap WorkMarker\nwait 3\ntap MessageBox/NoButton\nwait 1\n"
        "expect hidden MessageBox\nexpect hidden ShopPage");
    EXPECT_TRUE(IsFree());
}

TEST_F(StoryStreetTest, TheSkyCycleLooksUpAtDriftingCloudsAndBackWithoutShowingTheControlsEarly) {
    StartAt(1, 10);
    Play("tap StakeOutMarker");
    ReadToTheEnd();
    const Story_Camera& camera = *Story_GamePlay::Instance->MyCamera;
    const char* clouds[] = {"Cloud1", "Cloud2", "Cloud3", "Cloud4", "Cloud5"};
    Play("wait 1\nkey C\nexpect hidden RightButton");
    std::vector<float> before;
    // The positions are taken once the sky cycle has begun, so the later comparison shows the
    // clouds moving during it.
    for (const char* cloud : clouds) before.push_back(NodeAt(cloud).LocalPosition().x);
    Play("wait 1.5");
    // The point on the ground below the courier has left the view, which is how the test knows
    // that the camera has turned up.
    EXPECT_FALSE(camera.IsInCamera({Courier().X(), 0})) << "looks up at the sky";
    for (size_t index = 0; index < before.size(); ++index)
        EXPECT_NE(NodeAt(clouds[index]).LocalPosition().x, before[index]) << clouds[index] << " drifts";
    Play("until tappable RightButton within 4\nwait 2");
    EXPECT_TRUE(camera.IsInCamera({Courier().X(), 0}));
}

// Looked up at by the player's own key, the sky takes the walking controls away until the camera is back.
TEST_F(StoryStreetTest, TheSkyKeyPutsTheWalkingControlsAwayForTheCycle) {
    StartAt(0, 0);
    Play("until tappable RightButton\nkey C\nwait 0.5\nexpect not tappable RightButton");
    const float x = Courier().X();
    Play("key Right 1");
    // Compared exactly, as even a small step would mean that the key got through.
    EXPECT_EQ(Courier().X(), x) << "he stands while the sky turns";
    Play("until tappable RightButton within 8");
}

TEST_F(StoryStreetTest, EachCarIsHeardAsItPassesTheCourier) {
    StartAt(0, 0);
    const auto& sound = NodeAt("Alley/Road").Require<platform::AudioSource>();
    const auto nearest = [] {
        // Stands for no car at all: if none is shown, the result stays 100 and fails the limit of
        // 7.2 below. Hidden cars are left out, so cars shown at 5 and 12 metres give 5.
        float metres = 100;
        for (const char* car : {"Alley/Road/Car1", "Alley/Road/Car2", "Alley/Road/Car3"}) {
            if (NodeAt(car).IsShown()) metres = std::min(metres, std::abs(NodeAt(car).X() - Courier().X()));
        }
        return metres;
    };
    // Each time the sound sets in, a car is just passing him.
    int heard = 0;
    bool wasPlaying = sound.IsPlaying();
    player.WaitUntil(
        [&] {
            // Only the change from silent to playing counts, so a sound that goes on over many
            // checks is heard once, and one already playing at the start is not counted.
            if (sound.IsPlaying() && !wasPlaying) {
                ++heard;
                EXPECT_LT(nearest(), 7.2f) << "car " << heard;
            }
            wasPlaying = sound.IsPlaying();
            // Never true, so that the wait runs its full 60 seconds and serves to watch every
            // check. Its result is not used.
            return false;
        },
        60);
    EXPECT_GE(heard, 2) << "and so is the next car";
}

TEST_F(StoryStreetTest, APurchaseWithoutTheCoinsLeavesTheStoryWhereItIs) {
    // One coin short of the helmet, which costs 80: with the coin added below, the purchase goes
    // through and leaves 0.
    StartAt(0, 6, 79);
    Play("tap HelmetMarker\nuntil shown ShopPage\nwait 0.3");
    EXPECT_EQ(NodeAt("HelmetMarker/Motion").LocalScale().x, 0) << "folded away while its point is served";
    // The mechanic, busy at the far wall, turns to the courier to turn him down, and back.
    platform::Node& mechanic = NodeAt("Cast/Mechanic");
    // A positive x scale faces right. If he already looks at the courier he is mirrored, since
    // otherwise his turning could not be seen.
    if ((mechanic.LocalScale().x > 0) == (Courier().X() > mechanic.X()))
        mechanic.SetLocalScale(mechanic.LocalScale() * platform::Vector2{-1, 1});
    // Taken after the mirroring, because this is the stance he has to return to.
    const platform::Vector2 stance = mechanic.LocalScale();
    Play(
        "tap ShopPage/BuyButton\ntap MoreCoinsWindow/CloseButton\ntap ShopPage/CancelButton\nuntil shown "
        "Talk");
    EXPECT_EQ(mechanic.LocalScale().x > 0, Courier().X() > mechanic.X()) << "he faces the courier";
    ReadToTheEnd();
    EXPECT_EQ(mechanic.LocalScale(), stance);
    // The refused purchase ends in a talk, but reading it to the end must not move the story on.
    EXPECT_EQ(Place(), std::pair(0, 6));

    User::CurrentUser->AddCoins(1);
    Play("tap HelmetMarker\ntap ShopPage/BuyButton");
    ReadToTheEnd();
    EXPECT_EQ(Place(), std::pair(0, 7));
    EXPECT_EQ(User::CurrentUser->Coins(), 0);
    // The board names the next task without the scene being loaded again: "Mr Solati wants you".
    Play("until text TaskBoard/Task صولتی within 3");
}

TEST_F(StoryStreetTest, AJobThatFailsLetsTheRestOfTheChainRunAndTheLastOneDecides) {
    StartAt(0, 6, 0);
    auto& helmet = NodeAt("Story/Episode1/Helmet").Require<InteractivePoint>();
    // With this off, only the job added below can lead on, so reaching checkpoint 7 proves that
    // the chain went past the failed one.
    helmet.Jobs[0].ReachCheckPoint = false;
    InteractivePoint::Job after;
    after.Type = InteractivePoint::JobType::Custom;
    after.EndTrigger = "AfterHelmet_End";
    after.ReachCheckPoint = true;
    helmet.Jobs.push_back(after);

    // Cancelling the shop is what makes the first job fail.
    Play("tap HelmetMarker\ntap ShopPage/CancelButton");
    ReadToTheEnd();
    Play("wait 1");
    // A failed job does not give its end event, while the job after it does.
    EXPECT_FALSE(EventManager::Instance->IsExistEvent("Helmet_End"));
    EXPECT_TRUE(EventManager::Instance->IsExistEvent("AfterHelmet_End"));
    EXPECT_EQ(Place(), std::pair(0, 7));
    EXPECT_TRUE(IsFree());
}

// The marker over the bike for hire tells of work, with its sign and its colour; a shop's marker does not.
TEST_F(StoryStreetTest, OnlyAMarkerThatLeadsToWorkWearsTheWorkSign) {
    StartAt(0, 6);
    Play("expect shown WorkMarker/WorkSign\nexpect hidden HelmetMarker/WorkSign");
    const auto pin = [](const std::string& marker) {
        return NodeAt(marker + "/Pin").Require<platform::Image>().GetColor();
    };
    EXPECT_NE(pin("WorkMarker"), pin("HelmetMarker"));
}

// A no to the shop question ends the job without its end event, but the chain's last job still leads on.
TEST_F(StoryStreetTest, ANoToTheShopQuestionStillLeadsOnWhenTheChainSaysSo) {
    StartAt(0, 6);
    auto& work = NodeAt("ParkedBike/ForHire/Work").Require<InteractivePoint>();
    // Gives the job an end name, so that there is something whose absence can be checked after the
    // no.
    work.Jobs[0].EndTrigger = "Shop_End";
    work.Jobs[0].ReachCheckPoint = true;
    Play("tap WorkMarker\ntap MessageBox/NoButton\nwait 1");
    EXPECT_FALSE(EventManager::Instance->IsExistEvent("Shop_End"));
    EXPECT_EQ(Place(), std::pair(0, 7));
}

TEST_F(StoryStreetTest, AMarkerTakesNoTapWhileTheCourierIsHeld) {
    StartAt(0, 6);
    const ConversationData aside{.Dialogues = {{.WithoutAvatar = true, .DialogueID = "یک"}}};
    // The conversation holds the courier without belonging to a point of the story.
    ConversationSystem::Instance->PlayConversation(aside);
    auto& helmet = NodeAt("HelmetMarker").Require<Story_IPVisual>();
    // Clicked directly and not by a tap on the screen, so the refusal has to come from the marker
    // and not from something that covers it.
    helmet.OnClick();
    Play("wait 1\nexpect hidden ShopPage");
    ReadToTheEnd();
    // The refused click must not be kept and carried out once the talk is over.
    Play("wait 0.5\nexpect hidden ShopPage");
    ASSERT_TRUE(IsFree());
    // The same call works now, which shows that it was the hold that stopped the first one.
    helmet.OnClick();
    Play("until shown ShopPage within 3");
}

TEST_F(StoryStreetTest, QuittingAfterPayingDoesNotChargeAgain) {
    StartAt(0, 6, 80);
    // Loads the scene again after the payment but before the talk has moved the story on. The 80
    // coins paid for one helmet exactly, so the second tap can reach checkpoint 7 only if the
    // purchase is remembered.
    Play("tap HelmetMarker\ntap ShopPage/BuyButton\nuntil shown Talk\nstart StoryLoader\ntap HelmetMarker");
    ReadToTheEnd();
    EXPECT_EQ(Place(), std::pair(0, 7));

    // 350 is just the price of the scooter, so nothing is left for a second payment.
    StartAt(0, 10, 350);
    Play("tap ScooterMarker");
    ReadToTheEnd();
    Play("tap ShopPage/BuyButton\nuntil shown Film\nstart StoryLoader\ntap ScooterMarker");
    ReadToTheEnd();
    // The film follows the talk at once, with no shop page in between.
    Play("until shown Film within 1");
    EXPECT_EQ(User::CurrentUser->Coins(), 0);
}

TEST_F(StoryStreetTest, TheFirstBikeBoughtIsTheOneParkedInTheStreet) {
    StartAt(0, 10, 350);
    // This reference does not keep the node alive: it reads as empty once the old bike has been
    // removed, which is checked below.
    const platform::Ref<platform::Node> before = NodeAt("ParkedBike/Stand").Children().at(0).get();
    Play("tap ScooterMarker");
    ReadToTheEnd();
    Play("tap ShopPage/BuyButton\nuntil shown Film");
    EXPECT_FALSE(before) << "the old one has gone";
    // Exactly one child means that the new bike replaced the old one and was not put beside it. It
    // also has to hold before at(0) is read.
    ASSERT_EQ(NodeAt("ParkedBike/Stand").Children().size(), 1u);
    const platform::Node& parked = *NodeAt("ParkedBike/Stand").Children().at(0);
    EXPECT_EQ(parked.LocalScale(), (platform::Vector2{1, 1})) << "at its own size";
    EXPECT_EQ(parked.LocalPosition(), (platform::Vector3{})) << "on its stand";
}

// The first story bike is given once; whoever has chosen another keeps it each time he comes back.
TEST_F(StoryStreetTest, TheStoryBikeChosenStaysChosenWhenTheStreetOpensAgain) {
    StartAt(0, 0);
    EXPECT_TRUE(User::CurrentUser->HasItem(StoreCategories::BikesStory, 0));
    EXPECT_EQ(User::CurrentUser->GetSelectedItem(StoreCategories::BikesStory), 0);
    // Bought and chosen directly on the user, without the shop. If opening the street gave out the
    // first bike again and chose it, the last line would read 0.
    User::CurrentUser->BoughtItem(StoreCategories::BikesStory, 2);
    User::CurrentUser->ItemSelected(StoreCategories::BikesStory, 2);
    StartAt(0, 11);
    EXPECT_EQ(User::CurrentUser->GetSelectedItem(StoreCategories::BikesStory), 2);
}

// After the film and the talk of the first bike, the street is set for its first ride behind the black
// page, and the courier waits for it to lift.
TEST_F(StoryStreetTest, TheCourierStaysPutWhileTheStreetIsSetForTheFirstRide) {
    StartAt(0, 10, 350);
    Play("tap ScooterMarker");
    ReadToTheEnd();
    Play("tap ShopPage/BuyButton\nuntil shown Film\nuntil hidden Film within 30");
    ReadToTheEnd();
    Play("until shown BlackLoading within 3");
    bool wasFree = false;
    ASSERT_TRUE(player.WaitUntil(
        [&] {
            // Asked before IsFree, so the moment at which the page has gone is not counted as free
            // too early.
            if (!NodeAt("BlackLoading").IsShown()) return true;
            // Gathers over all the checks, so being free even once under the page is enough to
            // fail.
            wasFree |= IsFree();
            return false;
        },
        5));
    EXPECT_FALSE(wasFree);
    Play("wait 0.5");
    EXPECT_TRUE(IsFree()) << "and walks on once it has lifted";
}

// Whoever the courier talks to turns to him and talks, and goes back to how he stood once they are done.
TEST_F(StoryStreetTest, TheOneHeTalksToTurnsToHimAndBackAfterwards) {
    StartAt(0, 10, 350);
    platform::Node& mechanic = NodeAt("Cast/Mechanic");
    const auto& figure = mechanic.Require<platform::Animator>();
    mechanic.SetLocalScale(mechanic.LocalScale() * platform::Vector2{-1, 1});  // busy at the far wall
    // Saved after he has been turned to the wall, as this is how he has to stand again after the
    // talk.
    const platform::Vector2 stance = mechanic.LocalScale();
    Play("tap ScooterMarker\nuntil shown Talk\nwait 0.5");
    EXPECT_TRUE(figure.GetBool("talk"));
    EXPECT_EQ(mechanic.LocalScale().x > 0, Courier().X() > mechanic.X()) << "he faces the courier";
    ReadToTheEnd();
    Play("wait 0.5");
    EXPECT_FALSE(figure.GetBool("talk"));
    EXPECT_EQ(mechanic.LocalScale(), stance);
}

TEST_F(StoryStreetTest, TheBikePageOpensUpWithTheStory) {
    // Ends with a line break so that each use can add its own steps.
    const std::string openPage =
        "tap WorkMarker\ntap MessageBox/YesButton\nuntil tappable PassengersButton\n";
    StartAt(0, 6);
    Play(openPage + "expect hidden NextBike\ntap ParcelsButton\nexpect text MessageBox اسفندباکس");

    // The glow behind the bike on show tells a bike for sale, the one chosen and another owned apart, and a
    // padlock hangs on the one for sale.
    const auto glow = [] { return NodeAt("BikePage/Glory").Require<platform::Image>().GetColor(); };
    const auto picture = [] {
        return NodeAt("BikePage/BikePicture").Require<platform::Image>().GetPicture();
    };
    // 1500 is the price of the third bike, so buying it empties the purse. Two steps on from the
    // first bike lead to index 2, the last one, where NextBike no longer takes a tap.
    StartAt(0, 11, 1500);
    Play(openPage +
         "tap NextBike\ntap NextBike\nexpect not tappable NextBike\nexpect text BuyBikeButton 1500\n"
         "expect shown BikeLock");
    EXPECT_EQ(picture(), StoreDB::Instance->BikesStory().at(2).sprite) << "the page shows the bike on offer";
    // Each colour is kept as it is met and compared with the later ones, so the test needs no
    // fixed values and only asks that the three states differ.
    const platform::Color forSale = glow();
    Play("tap BuyBikeButton\nexpect hidden BuyBikeButton\nexpect hidden BikeLock");
    const platform::Color chosen = glow();
    EXPECT_NE(chosen, forSale);
    // Buying the bike has also chosen it, without a tap on SelectButton.
    EXPECT_EQ(User::CurrentUser->GetSelectedItem(StoreCategories::BikesStory), 2);
    EXPECT_EQ(NodeAt("BikeName").Require<platform::Text>().GetText(),
              StoreDB::Instance->BikesStory().at(2).name.Shaped())
        << "the page names the bike on show";
    // Choosing the scooter that he owns already puts its choose button away.
    Play("tap PreviousBike\ntap PreviousBike\nexpect not tappable PreviousBike\nexpect hidden BikeLock");
    EXPECT_EQ(picture(), StoreDB::Instance->BikesStory().at(0).sprite);
    EXPECT_NE(glow(), forSale);
    // The scooter is owned but not chosen at this point, so its glow must differ from both colours
    // seen so far.
    EXPECT_NE(glow(), chosen);
    Play("tap SelectButton\nexpect hidden SelectButton");
    EXPECT_EQ(glow(), chosen);
    // Choosing a bike he already owns costs nothing.
    EXPECT_EQ(User::CurrentUser->Coins(), 0);
    Play("tap PassengersButton");
    EXPECT_EQ(User::CurrentUser->GetSelectedItem(StoreCategories::BikesStory), 0) << "he rides off on it";
}

TEST_F(StoryStreetTest, AFilmRunsAndEndsOnceAndOnlyASkippableOneOffersItsButton) {
    StartAt(0, 0);
    VideoPlayerSystem& cinema = *VideoPlayerSystem::Instance;
    const auto film = platform::VideoClip::Find("films/first_bike");
    int endings = 0;
    const platform::Callback<> count{&cinema, [&endings] { ++endings; }};

    cinema.PlayVideo(film, false, count);
    // The tap on the screen is what would bring up the skip button, so it comes before the check
    // that there is none.
    Play("tap Cinema/Screen\nexpect hidden Cinema/SkipButton");
    const auto& screen = cinema.GetNode().Require<platform::VideoPlayer>();
    const float shown = screen.Time();
    Play("wait 1");
    EXPECT_TRUE(screen.IsPlaying());
    // Half of the second waited is enough, which leaves room for a slow start of the film.
    EXPECT_GT(screen.Time(), shown + 0.5f) << "the film runs";
    // Starts while the first film is still running and takes its place. The first one's callback
    // must not be called for that, or endings would come to 2.
    cinema.PlayVideo(film, true, count);
    Play("tap Cinema/Screen\ntap Cinema/SkipButton\nexpect hidden Film");
    // Waits past the film's full length, so that a natural end arriving after the skip would be
    // counted as well.
    player.Wait(film.Length() + 1);
    EXPECT_EQ(endings, 1);
}

TEST_F(StoryStreetTest, ATapOnAPointHeWalksPastStopsHimBesideIt) {
    StartAt(0, 1);
    Play("press RightButton");
    auto& grocer = NodeAt("AskGrocerMarker").Require<Story_IPVisual>();
    while (Courier().X() < -7.5f) player.Wait(0.05f);
    // RightButton is still held down here and for 3 seconds more, so the click itself has to stop
    // him.
    grocer.OnClick();
    Play("wait 3\nrelease");
    EXPECT_NEAR(Courier().X(), -7.5f, 0.2f) << "he talks where he stood, and does not walk on";
}

// A finger lifted while the controls are hidden still stops him, and the story waits for the pause page.
TEST_F(StoryStreetTest, WhatHidesTheControlsStopsTheCourierAndThePauseHoldsTheStory) {
    for (const std::string hide : {"tap PauseButton", "key C"}) {
        StartAt(0, 3);
        // The release comes after the controls have gone, so the button cannot be relied on to
        // notice it.
        Play("press RightButton\nwait 0.5\n" + hide + "\nrelease");
        const float x = Courier().X();
        Play("wait 6");
        EXPECT_EQ(Courier().X(), x) << hide;
        EXPECT_EQ(Place(), std::pair(0, 3)) << hide;
    }
    // The sky key is pressed under the pause page. The 8 seconds are as long as a sky cycle may
    // take to bring the controls back, so it must neither show them nor take the page away.
    Play(
        "tap PauseButton\nkey C\nwait 8\nexpect hidden RightButton\nexpect tappable "
        "PausePage/ContinueButton");
    Play("tap PausePage/ContinueButton\nuntil tappable RightButton");

    // On his way to a marker he waits for the pause too, and is served once it is closed.
    StartAt(0, 1);
    // The pause comes 0.2 seconds after the tap, while he is still on his way to the marker.
    Play(
        "press RightButton\nuntil tappable AskGrocerMarker\nrelease\ntap AskGrocerMarker\nwait 0.2\ntap "
        "PauseButton");
    const float x = Courier().X();
    Play("wait 6\nexpect hidden Talk");
    EXPECT_EQ(Courier().X(), x);
    // The walk was held and not dropped: without another tap he goes on to the marker and the talk
    // begins.
    Play("tap PausePage/ContinueButton\nuntil shown Talk");
    ReadToTheEnd();
    EXPECT_EQ(Place(), std::pair(0, 2));
}

TEST_F(StoryStreetTest, NoKeyWalksTheCourierBehindAFilmOrAPage) {
    const std::string film =
        "tap ScooterMarker\ninclude shared/read.play\ntap ShopPage/BuyButton\nuntil shown Film";
    const std::string bikePage = "tap WorkMarker\ntap MessageBox/YesButton\nuntil tappable PassengersButton";
    // At checkpoint 10 the scooter leads to the film, and at 6 the bike for hire leads to its
    // page. The 1500 coins cover the scooter, which has to be bought for the film to start.
    for (const auto& [checkPoint, open] : {std::pair{10, film}, {6, bikePage}}) {
        StartAt(0, checkPoint, 1500);
        Play(open);
        const float x = Courier().X();
        // Both directions are tried, since at an end of the street one of them would not move him
        // in any case.
        for (const char* key : {"Right", "Left"}) {
            Play(std::string("key ") + key + " 1");
            EXPECT_EQ(Courier().X(), x) << key << " under: " << open;
        }
    }
}

}  // namespace

}  // namespace zarvo
