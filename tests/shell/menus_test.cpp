/*
 * Plays through the game's menus with scripts and checks what a player would meet there: scenes,
 * shutters, music, clothes, credits, message boxes and stored settings. A test brings the game to
 * a known place with OpenMainMenu, Boot or a shared script, moves it on with Play, and then reads
 * the live objects through the global instances or NodeAt. Script and C++ steps act on the same
 * running game, so a check sees the moment at which the Play before it stopped, and moving a wait
 * changes what is tested.
 */
#include <cmath>
#include <set>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/render/graphic.h"
#include "platform/ui/slider.h"
#include "playtest/screen_reader.h"
#include "ride/riders/normal_hero_controller.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"
#include "storyrun/line/story_line.h"
#include "support/game_test.h"

namespace zarvo {
namespace {

class Menus : public GameTest {
protected:
    // The lines in stores go ahead of the include, so they run before the shared script does. The
    // line break is added here, so the last of them needs none of its own.
    void OpenMainMenu(const std::string& stores = "") { Play(stores + "\ninclude shared/main-menu.play"); }
    // Goes through the controller at each call, so a test gets the story that is current then.
    // Both the controller and its currentStory must exist by that time.
    static StoryLine& Story() { return *GameController::Instance->currentStory; }
    // Finds the node anew at each call, so it can still be used after a restart, when a reference
    // kept from before could dangle.
    static const platform::AudioSource& MenuMusic() {
        return NodeAt("Game/MenuMusic").Require<platform::AudioSource>();
    }
};

TEST_F(Menus, EachModeDressesTheMainMenuAndStartsItsOwnGame) {
    OpenMainMenu();
    Play(R"(tap SelectModeButton
            tap StoryButton
            until shown OldQuarter
            expect hidden StoreButton
            expect hidden LocationButton
            tap SelectModeButton
            tap JapanButton
            until shown Fuji
            expect hidden OldQuarter
            tap StartButton)");
    // The Japan mode picks its place for this game alone: the story's own free-play place stays
    // Tehran. A postcard, tested further down, changes both.
    EXPECT_EQ(Scene::SelectedEnvironment(), Environments::Japan);
    EXPECT_EQ(Story().FreePlayEnvironment, Environments::Tehran);
}

TEST_F(Menus, TheStoreComesAndGoesBehindItsOwnShutter) {
    OpenMainMenu();
    // There are two shutters, and each wait for one is paired with a check that the other stays
    // hidden. Waiting for a tappable button lets one passage end before the next tap begins
    // another.
    Play(R"(tap StoreButton
            until shown LoadingStore/Curtain within 1
            expect hidden Loading/Curtain
            until tappable ExitButton
            tap ExitButton
            until shown LoadingStore/Curtain within 1
            expect hidden Loading/Curtain
            until tappable StartButton
            tap SelectModeButton
            until shown Loading/Curtain within 1
            expect hidden LoadingStore/Curtain)");
}

TEST_F(Menus, AVersionFoundFaultyMeanwhileStopsAtTheNextMainMenu) {
    OpenMainMenu();
    const std::string version = GameController::Instance->VersionText();
    // Part of the version, or more than it, is not the version.
    Play("store-text fvs \"" + version.substr(1) + ", " + version +
         "0\"\ntap SelectModeButton\ntap NormalButton\n" +
         "until tappable StartButton\nstore-text fvs \"1,, " + version +
         " \"\ntap SelectModeButton\ntap NormalButton\nuntil scene Update");
}

TEST_F(Menus, APostcardBecomesTheFreePlayPlace) {
    OpenMainMenu();
    Play("tap LocationButton\ntap IsfahanCard");
    EXPECT_EQ(Scene::SelectedEnvironment(), Environments::Isfahan);
    EXPECT_EQ(Story().FreePlayEnvironment, Environments::Isfahan);
}

TEST_F(Menus, APauseDiscardsTheDigitsOfACode) {
    OpenMainMenu();
    // The first 1 is followed by a pause of 0.6 and must be forgotten; had it been kept, the code
    // would read 1321. The pause of 0.3 before the last digit is short enough to keep 3 and 2.
    Play(R"(tap Digit1
            wait 0.6
            tap Digit3
            tap Digit2
            wait 0.3
            tap Digit1
            expect log cheat=321
            until shown MessageBox within 1)");
}

TEST_F(Menus, OnTheDesktopTheTestNotificationIsLoggedAndTheMenuGoesOn) {
    OpenMainMenu();
    Play(R"(key Space
            tap AlarmButton
            expect log "The notification could not be set"
            tap Tools/CloseButton
            tap StartButton
            until shown StartOffersWindow)");
}

TEST_F(Menus, LeavingTheInfoSceneStoresItsSliders) {
    OpenMainMenu();
    Play("key Space\ntap InfoButton\nuntil tappable SaveButton");
    // The sliders are set directly and SaveButton is not tapped, so closing the scene has to do
    // the storing. The progress slider counts in hundredths: 25 arrives in the story as 0.25,
    // while the node slider's 9 is the index itself.
    NodeAt("NodeSlider").Require<platform::Slider>().SetValue(9);
    NodeAt("ProgressSlider").Require<platform::Slider>().SetValue(25);
    Play("tap Info/CloseButton\nuntil scene MainMenu");
    EXPECT_EQ(Story().NodeIndex(), 9);
    EXPECT_FLOAT_EQ(Story().NodeProgress(), 0.25f);
}

// The courier who poses in the main menu wears what the player chose in the store; at his
// wedding he wears the groom's clothes over it, and keeps his own mustache.
TEST_F(Menus, TheCourierPosesInThePlayersClothesAndMarriesInTheGroomsOnes) {
    // Lists the names of the pictures drawn anywhere under the figure, passing over graphics that
    // have none. The names are copied, so the list does not depend on the scene staying loaded.
    const auto worn = [](std::string_view figure) {
        std::vector<std::string> pictures;
        for (const auto& graphic : NodeAt(figure).GetAllInChildren<platform::Graphic>())
            if (const platform::Picture picture = graphic->GetPicture())
                pictures.push_back(picture.Info().name);
        return pictures;
    };
    Boot();
    // Both items are chosen before the main menu opens, so the courier has to be dressed from the
    // player's choice as the menu comes up.
    User::CurrentUser->ItemSelected(StoreCategories::Shirts, 1);
    User::CurrentUser->ItemSelected(StoreCategories::Mustaches, 1);
    Play("tap NormalButton\nuntil tappable StartButton");
    EXPECT_THAT(worn("Courier/Figure"),
                testing::IsSupersetOf({"clothes/shirt_football/torso", "clothes/mustache_pencil/mustache"}));

    Scene::LoadMovie("Ending");
    Play("until scene Ending\nwait 0.1");
    // The groom's shirt being there is not enough: the football shirt could still be drawn along
    // with it, so its absence is checked as well.
    EXPECT_THAT(worn("Groom"),
                testing::AllOf(
                    testing::IsSupersetOf({"clothes/shirt_groom/torso", "clothes/mustache_pencil/mustache"}),
                    testing::Not(testing::Contains("clothes/shirt_football/torso"))));
}

TEST_F(Menus, TheRateButtonBeckonsOnlyOnADeviceThatHasNotRated) {
    OpenMainMenu();
    EXPECT_TRUE(NodeAt("RateButton").Require<platform::Animator>().IsEnabled());
    // The rating is stored while the menu is already open. Going to the credits and back makes the
    // menu take it into account, and the button is then looked up again.
    Play(R"(store rate 1
            tap CreditsButton
            until tappable Credits/ExitButton
            tap Credits/ExitButton
            until tappable RateButton)");
    EXPECT_FALSE(NodeAt("RateButton").Require<platform::Animator>().IsEnabled());
}

// A finger that drags the credits and then rests on them holds them still; once it is lifted, they roll on.
TEST_F(Menus, AFingerRestingOnTheCreditsHoldsThem) {
    OpenMainMenu();
    Play("tap CreditsButton\nuntil tappable Credits/ExitButton\nwait 1");
    const platform::Node& roll = NodeAt("Credits/Entries");
    using platform::TouchInput;
    const platform::Vector2 from = *playtest::TapPoint("Credits/Roll");
    // One TouchInput is sent again and again with a new phase or position, so its id stays the
    // same and the game sees a single finger.
    TouchInput finger{platform::Input::NewTouchId(), TouchInput::Phase::Began, from};
    platform::Input::Send(finger);
    finger.phase = TouchInput::Phase::Moved;
    // Drags the finger 40 units down in five moves of 8, with a game step after each, so that the
    // moves arrive one by one and not as a single jump.
    for (int step = 1; step <= 5; ++step) {
        finger.position = from + platform::Vector2{0, -8.f * static_cast<float>(step)};
        platform::Input::Send(finger);
        player.Step();
    }
    // Gives the drag a moment to settle before the position is noted; the check after the next
    // wait is for exact equality, so the slightest drift would fail it.
    Play("wait 0.2");
    const float held = roll.LocalPosition().y;
    Play("wait 1");
    EXPECT_EQ(roll.LocalPosition().y, held);
    finger.phase = TouchInput::Phase::Ended;
    platform::Input::Send(finger);
    Play("wait 1");
    EXPECT_GT(roll.LocalPosition().y, held);
}

TEST_F(Menus, TheEndingIgnoresEarlyTapsAndLeadsToTheCreditsWhoseShowGoesRound) {
    OpenMainMenu();
    Scene::LoadMovie("Ending");
    Play("tap OnwardButton\nwait 9\nexpect scene Ending");
    EXPECT_TRUE(User::CurrentUser->IsStoryEnded());
    EXPECT_FALSE(MenuMusic().IsPlaying());

    Play("tap OnwardButton\nuntil tappable Credits/ExitButton");
    EXPECT_TRUE(MenuMusic().IsPlaying());
    const platform::Node& roll = NodeAt("Credits/Entries");
    const platform::Node& runner = NodeAt("Credits/Chaser");
    const auto& biker = NodeAt("Credits/Biker").Require<NormalHeroController>();
    // Counts the moments when something begins to be so.
    struct Onset {
        bool was = false;
        // Stores the new state and compares it with the old one, so a state that lasts counts
        // once: false, true, true, false, true gives two onsets.
        bool operator()(bool now) { return std::exchange(was, now) != now && now; }
    };
    // The runner waits in the wings, facing the stage, only at the start of each show, and in
    // each show he comes on running right once, after the bike that ran off (the third show has
    // only begun when the loop ends). The bike crosses the stage six times a show, each time the
    // other way; the passenger does a stunt on the way back, and he does another once he has
    // caught the bike.
    int shows = 0, chases = 0, crossings = 0, rolls = 0;
    // Each watched state needs an Onset of its own, since the object remembers the last sample it
    // was given.
    Onset inTheWings, chasing, bikeOnStage;
    bool lastFacedRight = false;
    std::set<int> stunts;
    const float firstY = roll.LocalPosition().y;
    float lastY = firstY;
    // Takes 110 samples half a second apart, 55 seconds of play. Anything that begins and ends
    // between two samples goes unseen.
    for (int half = 0; half < 110; ++half) {
        Play("wait 0.5");
        const bool runnerFacesRight = runner.LocalScale().x > 0;
        shows += inTheWings(runner.X() < -10.5f && runnerFacesRight);
        chases += chasing(std::abs(runner.X()) < 9 && runnerFacesRight);
        // The same stunt may be seen in several samples; the set keeps each move number once.
        if (biker.IsDoingMove()) stunts.insert(biker.MoveNumber());
        if (bikeOnStage(std::abs(biker.GetNode().X()) < 9)) {
            const bool facesRight = biker.GetNode().LocalScale().x > 0;
            // The first crossing has none before it to compare with, so it passes whichever way
            // the bike faces.
            EXPECT_TRUE(crossings == 0 || facesRight != lastFacedRight) << "crossing " << crossings;
            lastFacedRight = facesRight;
            ++crossings;
        }
        const float y = roll.LocalPosition().y;
        // The roll climbs, so a lower position than in the last sample means that it has started
        // over.
        if (y < lastY) {
            ++rolls;
            EXPECT_LT(y, firstY);  // back to where the roll begins, below the first entry
        }
        lastY = y;
    }
    EXPECT_EQ(shows, 3);
    EXPECT_EQ(chases, 2);
    EXPECT_EQ(stunts.size(), 2u);
    EXPECT_EQ(crossings, 6 + 6 + 3);
    EXPECT_EQ(rolls, 1);
    Play("tap Credits/ExitButton\nuntil scene MainMenu");
}

TEST_F(Menus, AFilmSceneOpenedDirectlyComesBackOnceThePlayerIsLoaded) {
    Boot();
    Play("start Ending\nuntil scene Ending\nuntil hidden Loading/Curtain\nexpect not scene Loader");
    EXPECT_TRUE(User::CurrentUser);
}

// A question offers yes and no only; a message after it offers only its OK.
TEST_F(Menus, AQuestionOffersYesAndNoAndAMessageAfterItOnlyOk) {
    OpenMainMenu();
    MessageBox& box = *CommonUI::Instance->messageBox;
    // The same box is used for both, so Show has to undo the choice of buttons that Ask made.
    box.Ask("?", {&box, [] {}});
    Play("expect shown MessageBox/YesButton\nexpect hidden MessageBox/OkButton\ntap MessageBox/NoButton");
    box.Show("!");
    Play("expect shown MessageBox/OkButton\nexpect hidden MessageBox/YesButton\ntap MessageBox/OkButton");
}

TEST_F(Menus, TheMenuMusicPlaysInTheMenusAndStopsForARideOrAWalk) {
    Play("include shared/known-player.play\nuntil tappable NormalButton");
    EXPECT_TRUE(MenuMusic().IsPlaying()) << "as the player comes in";
    Play("tap NormalButton\nuntil tappable StartButton");
    EXPECT_TRUE(MenuMusic().IsPlaying());
    Play("tap StartButton\nuntil shown StartOffersWindow\ntap PlainStartButton\nuntil shown Controls");
    EXPECT_FALSE(MenuMusic().IsPlaying());
    Play("tap PauseButton\ntap PauseWindow/MainMenuButton\nuntil tappable StartButton");
    EXPECT_TRUE(MenuMusic().IsPlaying());
    // The walk-around has its own sounds.
    Play("restart\ninclude shared/enter-story.play\nuntil tappable PauseButton");
    EXPECT_FALSE(MenuMusic().IsPlaying());
}

TEST_F(Menus, ANewVersionPaysOnceAndRewindsTheOldStory) {
    // The old version's player is paid 500 coins and put back from the stored 9.5 to the start of
    // node 7. Entering the mode a second time must leave the coins at 500.
    Boot("store lvp 126\nstore TUV-story_main-story 9.5");
    Play("tap NormalButton\ntap MessageBox/OkButton");
    Play("tap SelectModeButton\ntap NormalButton\ntap SettingsButton");
    EXPECT_EQ(User::CurrentUser->Coins(), 500);
    EXPECT_EQ(Story().NodeIndex(), 7);
    EXPECT_EQ(Story().NodeProgress(), 0);

    // A player who last played a version with today's story keeps his place in it.
    Play(R"(store lvp 127
            store TUV-story_main-story 9.5
            restart
            until scene SelectMode
            tap NormalButton
            tap MessageBox/OkButton)");
    // The 500 coins from before the restart were kept, and this new version pays 500 more.
    EXPECT_EQ(User::CurrentUser->Coins(), 1000);
    EXPECT_EQ(Story().NodeIndex(), 9);
}

TEST_F(Menus, APlayersVolumesAndMuteReachTheMixer) {
    // Bit 30 of the stored freecoins number carries the mute.
    constexpr int kMuteFlag = 1 << 30;
    Boot("store TUV-mvol 0.2\nstore TUV-dvol 0.0\nstore TUV-ovol 0.75\nstore TUV-freecoins " +
         std::to_string(kMuteFlag));
    const auto levels = [] {
        using platform::Mixer;
        return std::array{Mixer::Level("MasterVol"), Mixer::Level("MusicVol"), Mixer::Level("DialogueVol"),
                          Mixer::Level("EnvironmentVol")};
    };
    // From -42 dB at nothing to -1 dB at full; the mute is far below.
    EXPECT_THAT(levels(), testing::ElementsAre(-50, -33.8f, -42, -11.25f));

    Play("tap NormalButton\ntap SettingsButton\ntap MuteToggle\ntap MusicVolume/Slider");
    // Where the tap lands on the slider is not fixed, so the volume is read back and the expected
    // level worked out from it. Being above 0.3 shows that it moved from the stored 0.2.
    const float music = User::CurrentUser->MusicVolume();
    EXPECT_GT(music, 0.3f);
    EXPECT_THAT(levels(), testing::ElementsAre(1, testing::FloatEq(-42 + 41 * music), -42, -11.25f));
}

}  // namespace
}  // namespace zarvo
