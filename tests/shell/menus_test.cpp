#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/ui/slider.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "shell/sound/sound_engine.h"
#include "shell/sound/volume_settings.h"
#include "storyrun/line/story_line.h"
#include "support/game_test.h"

namespace zarvo {
namespace {

class Menus : public GameTest {
protected:
    void OpenMainMenu(const std::string& stores = "") { Play(stores + "\ninclude shared/main-menu.play"); }
    static StoryLine& Story() { return *GameController::Instance->currentStory; }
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
    EXPECT_EQ(Scene::SelectedEnvironment(), Environments::Japan);
    EXPECT_EQ(Story().FreePlayEnvironment, Environments::Tehran);
}

TEST_F(Menus, APostcardBecomesTheFreePlayPlace) {
    OpenMainMenu();
    Play("tap LocationButton\ntap IsfahanCard");
    EXPECT_EQ(Scene::SelectedEnvironment(), Environments::Isfahan);
    EXPECT_EQ(Story().FreePlayEnvironment, Environments::Isfahan);
}

TEST_F(Menus, APauseDiscardsTheDigitsOfACode) {
    OpenMainMenu();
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
    NodeAt("NodeSlider").Require<platform::Slider>().SetValue(1);
    NodeAt("ProgressSlider").Require<platform::Slider>().SetValue(25);
    Play("tap Info/CloseButton\nuntil scene MainMenu");
    EXPECT_EQ(Story().NodeIndex(), 1);
    EXPECT_FLOAT_EQ(Story().NodeProgress(), 0.25f);
}

TEST_F(Menus, TheEndingIgnoresEarlyTapsAndLeadsToTheCredits) {
    OpenMainMenu();
    Scene::LoadMovie("Ending");
    Play("tap OnwardButton\nwait 9\nexpect scene Ending");
    EXPECT_TRUE(User::CurrentUser->IsStoryEnded());

    // Long enough for the show to come round a second time.
    Play("tap OnwardButton\nuntil scene Credits\nwait 45\ntap Credits/ExitButton\nuntil scene MainMenu");
}

TEST_F(Menus, AFilmSceneOpenedDirectlyComesBackOnceThePlayerIsLoaded) {
    Boot();
    Play("start Ending\nuntil scene Ending\nuntil hidden Loading/Curtain\nexpect not scene Loader");
    EXPECT_TRUE(User::CurrentUser);
}

TEST_F(Menus, OnlyAMoreUrgentSoundInterrupts) {
    Boot();
    auto& engine = NodeAt("Game").AddChild("Sounds").Add<SoundEngine>();
    Play("wait 0.1");
    const auto& source = engine.GetNode().Find("0")->Require<platform::AudioSource>();
    const auto first = platform::AudioClip::Find("music/menu"),
               second = platform::AudioClip::Find("music/chase");

    engine.Play({first, 1});
    engine.Play({second, 1});
    EXPECT_EQ(source.Clip(), first);
    engine.Play({second, 2});
    EXPECT_EQ(source.Clip(), second);
}

TEST_F(Menus, ANewVersionPaysOnceAndRewindsTheOldStory) {
    Boot("store lvp 126\nstore TUV-story_main-story 9.5");
    Play("tap NormalButton\ntap MessageBox/OkButton");
    Play("tap SelectModeButton\ntap NormalButton\ntap SettingsButton");
    EXPECT_EQ(User::CurrentUser->Coins(), 500);
    EXPECT_EQ(Story().NodeIndex(), 7);
    EXPECT_EQ(Story().NodeProgress(), 0);
}

TEST_F(Menus, TheDevicesOwnVolumesReachTheMixer) {
    Boot("store zrvmusicV 0.5\nstore zrvdialV 0.0\nstore zrvothersfxV 0.75\nstore mute 1");
    NodeAt("Game").AddChild("Volumes").Add<VolumeSettings>();
    Play("wait 0.1");
    using platform::Mixer;
    EXPECT_THAT((std::array{Mixer::Level("MusicVol"), Mixer::Level("DialogueVol"),
                            Mixer::Level("EnvironmentVol"), Mixer::ListenerVolume()}),
                testing::ElementsAre(-20, -40, -10, 0));
}

}  // namespace
}  // namespace zarvo
