/*
 * Checks how players are registered, loaded and saved: which names are accepted, what each
 * player's stored values turn into, and what happens when the save is damaged or cannot be
 * written. Tests on the fixture drive one game through Play and look at the stored keys, where a
 * player's own values stand behind a prefix made from the name, such as TUV- for abc. The two
 * tests without the fixture make their own folder and Player, because they must spoil the save
 * file or its folder before the game starts. Two tests of the loading curtains stand among them.
 */
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>

#include "economy/store/store_db.h"
#include "platform/animation/animator.h"
#include "platform/content/scene_loader.h"
#include "platform/input/input.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "shell/players/nick_name_settings.h"
#include "shell/players/player_game_data.h"
#include "shell/players/user.h"
#include "shell/scenes/loading.h"
#include "shell/scenes/scene.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/episodes/tovik_data.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "text/text_dictionary.h"

namespace zarvo {
namespace {

class Players : public GameTest {
protected:
    // Types a name into the register window's field, as one would by hand, in place of what it held.
    void Type(const std::string& name) { Play("tap NameField\n" + kErase + "type \"" + name + "\""); }

    // The same, sent with the button.
    void Enter(const std::string& name) {
        Type(name);
        Play("tap RegisterNameWindow/OkButton");
    }

    // The same, as an on-screen keyboard may send it: the letters and Enter in one step.
    void EnterAtOnce(const std::string& name) {
        Play("tap NameField\n" + kErase);
        // Both inputs are sent before the game takes a step, so the window must take in the
        // letters before it acts on Enter; otherwise it would judge an empty field.
        platform::Input::Send(platform::TextInput{name});
        platform::Input::Send(platform::KeyInput{platform::Key::Enter, true});
        player.Step();
        // The key is let go in a later step, so that the next call can press it anew.
        platform::Input::Send(platform::KeyInput{platform::Key::Enter, false});
        player.Step(3);
    }

private:
    // Twenty presses are enough for the longest text typed here, "  nineteen  letters ", which has
    // twenty characters with its spaces.
    inline static const std::string kErase = "repeat 20\n  key Backspace\nend\n";
};

TEST_F(Players, ANameHasThreeToFifteenLettersAsTypedWithoutTheSpacesAroundIt) {
    // The outer spaces are dropped and semicolons do not count, since they separate the names in
    // userslist: "a;;b" has two letters and is too short. Spaces inside a name do count, which
    // brings "sixteen letters!" to 16, one over the limit.
    const std::pair<const char*, const char*> refused[] = {{"    ", "بنویس"},
                                                           {"a;;b", "کوتاهه"},
                                                           {"  a ", "کوتاهه"},
                                                           {"sixteen letters!", "حداکثر"},
                                                           {"  nineteen  letters ", "حداکثر"}};
    for (const auto& [name, complaint] : refused) {
        SCOPED_TRACE(name);
        Enter(name);
        Play(std::string("expect text Error ") + complaint);
        EnterAtOnce(name);
        Play(std::string("expect text Error ") + complaint);
    }
    // Lam and alef show as one glyph, but they are two letters typed.
    EnterAtOnce(" آلا ");
    Play("until scene SelectMode\nexpect stored userslist == آلا;");

    // A tap on the field, to mend a refused name, keeps what is typed.
    GameController::Instance->RegisterNewUser();
    // "Sa" is refused as too short and stays in the field. The next typing makes it "Sa;ra ",
    // which is stored as Sara once the semicolon and the last space are gone.
    Enter("Sa");
    Play("tap NameField\ntype \";ra \"\ntap RegisterNameWindow/OkButton");
    Play("until scene SelectMode\nexpect stored userslist == آلا;Sara;");
    EXPECT_EQ(User::CurrentUser->Name(), "Sara");

    GameController::Instance->RegisterNewUser();
    // Differs from Sara only in case and a space at the end, so it counts as taken and the list
    // stays as it was.
    Enter("sara ");
    Play("tap MessageBox/OkButton\nexpect stored userslist == آلا;Sara;");
}

// Spaces of other widths and the invisible marks of direction show no more than a plain space does.
TEST_F(Players, ANameWithInvisibleEndsIsTheSameNameWithout) {
    EnterAtOnce("\u200F\u00A0سارا\u2003\u200E");
    Play("until scene SelectMode\nexpect stored userslist == سارا;");
    EXPECT_EQ(User::CurrentUser->EnteredName(), "سارا");

    for (const char* name : {"\u00A0سارا", "سارا\u00A0", "\u200Eسارا", "سارا\u200F", "\uFEFFسارا",
                             "\u202Fسارا\u3000", "\u2009\u200Cسارا\u200B"}) {
        // Prints the name's bytes as escapes where needed, since the names in this list would look
        // alike in a failure message.
        SCOPED_TRACE(::testing::PrintToString(std::string(name)));
        GameController::Instance->RegisterNewUser();
        EnterAtOnce(name);
        Play("until shown MessageBox\ntap MessageBox/OkButton\nexpect stored userslist == سارا;");
    }
}

// The first character decides the side from which the typed name is shown.
TEST_F(Players, ANameInLatinLettersIsShownFromTheLeftAndAPersianOneFromTheRight) {
    // The last two cases settle what the first character means: one Latin letter ahead of Persian
    // ones is enough for the left, while a digit is not a Latin letter and leaves the name on the
    // right.
    const struct {
        const char* name;
        platform::TextAlign side;
    } kCases[] = {{"Sara", platform::TextAlign::left},
                  {"سارا", platform::TextAlign::right},
                  {"Sاra", platform::TextAlign::left},
                  {"1Sara", platform::TextAlign::right}};
    Play("until shown NameField");
    const auto& shown = NodeAt("NameField/Label").Require<platform::Text>();
    for (const auto& [name, side] : kCases) {
        SCOPED_TRACE(name);
        // The name is typed but not sent, so the side must already be right while the player is
        // typing.
        Type(name);
        EXPECT_EQ(shown.Align(), side);
    }
}

TEST_F(Players, ANameThatWouldShareASaveIsRefusedLikeADuplicate) {
    Boot();
    GameController::Instance->RegisterNewUser();
    // Stored keys begin with the prefix, so two players with the same one would overwrite each
    // other's values. The window stays open after a refusal, so the second name needs no new call
    // to RegisterNewUser.
    for (const char* name : {"ABC", "GHI"}) {  // "GHI" folds to the same prefix as "abc"
        Enter(name);
        Play("tap MessageBox/OkButton\nexpect stored userslist == abc;");
    }
}

TEST_F(Players, MessagesAddressThePlayerByGenderAndScript) {
    Boot("store TUV-gender 0");
    const auto shown = GameController::ConvertToPersian;
    EXPECT_EQ(TextDictionary::Instance->FormatText("*brosis*|*friendly*|*perfriendly*"),
              shown("آبجی") + "|" + shown("خانوم") + " abc|" + shown("قهرمان"));
}

TEST_F(Players, StoredValuesOutsideTodaysContentFallBack) {
    // The values miss their ranges on either side: 999 and 500 are too high, -4 is below zero.
    // Selections fall back to the store's default item, the colour to 0, and the item 999 counts
    // as no mortgage at all.
    Boot(R"(
store TUV-selectedItemOnCat5 999
store TUV-selectedItemOnCat0 -4
store TUV-selectedBikeColors0 40
store TUV-_level 500
store TUV-morgage_cat 5
store TUV-morgage_item 999)");
    User& user = *User::CurrentUser;
    EXPECT_EQ(user.GetSelectedItem(StoreCategories::Bikes),
              StoreDB::Instance->DefaultItem(StoreCategories::Bikes));
    EXPECT_EQ(user.GetSelectedItem(StoreCategories::Hairs),
              StoreDB::Instance->DefaultItem(StoreCategories::Hairs));
    EXPECT_EQ(user.GetSelectedBikeColor(0), 0);
    EXPECT_FALSE(user.HasMorgageItem());
    // Going one above whatever the stored 500 became must still end at the last level, so setting
    // a level is bounded too.
    user.SetLevel(user.Level() + 1);
    EXPECT_EQ(user.Level(), NickNameSettings::Instance->LastLevel());
}

TEST_F(Players, CoinsNeitherWrapNorGoBelowNothing) {
    // This is 7 below INT_MAX, so adding 100 would overflow an int and has to stop at the limit.
    // Later, 5 plus INT_MIN is far below zero and has to be stored as 0.
    Boot("store TUV-_coins 2147483640");
    User::CurrentUser->AddCoins(100);
    EXPECT_EQ(User::CurrentUser->Coins(), INT_MAX);
    User::CurrentUser->SetCoins(5);
    User::CurrentUser->AddCoins(INT_MIN);
    Play("wait 0.1\nexpect stored TUV-_coins == 0");
}

TEST_F(Players, TheSecondStoreReadsItsEventsBackInOrderUpToTheFirstOneMissing) {
    // The count promises four events but the third name, E2, is missing, so reading ends after two
    // and E3 is left out although it is there.
    Boot(R"(
store TUV-EventsCount 4
store TUV-EventSystem_E0_Name met-the-baker
store TUV-EventSystem_E1_Name paid-the-rent
store TUV-EventSystem_E3_Name after-a-gap)");
    using DataTools::PlayerGameData;
    PlayerGameData::Load();
    EXPECT_EQ(PlayerGameData::Events(), (std::vector<std::string>{"met-the-baker", "paid-the-rent"}));

    // The new event takes the place of the missing E2, so the old E3 no longer lies behind a gap.
    // Loading must still give three names, without it. Clearing the list first makes sure that
    // they come from the store.
    PlayerGameData::Events().push_back("fed-the-cat");
    PlayerGameData::Save();
    PlayerGameData::Events().clear();
    PlayerGameData::Load();
    EXPECT_EQ(PlayerGameData::Events(),
              (std::vector<std::string>{"met-the-baker", "paid-the-rent", "fed-the-cat"}));
}

TEST_F(Players, ANewPlayerJoinsAListThatLostItsLastSeparator) {
    // The stored list is "abc" without its semicolon. Simply adding "Sara;" would make it
    // "abcSara;", a single player with a wrong name.
    Play(R"(store userslist abc
            store LastUser abc
            until scene SelectMode
            tap NormalButton
            tap UserButton
            tap NewUserButton
            tap NameField
            type Sara
            tap RegisterNameWindow/OkButton
            until scene SelectMode
            expect stored userslist == abc;Sara;
            tap NormalButton
            tap UserButton
            expect text Player1 abc
            expect text Player2 Sara
            expect hidden Player3)");
}

TEST_F(Players, EachTurnOfACurtainCancelsTheOneBefore) {
    Boot();
    Loading& curtain = *GameController::Instance->loading;
    // The owner and the counters are used by the callbacks, so they must live until the waits
    // below are over.
    platform::Object owner;
    int first = 0, second = 0;
    curtain.TurnOff();
    curtain.TurnOn({&owner, [&] { ++first; }});
    Play("wait 0.3");
    // Comes while the first closing is still under way. The curtain must close once for this call
    // and drop the callback of the earlier one.
    curtain.TurnOn({&owner, [&] { ++second; }});
    Play("wait 3\nexpect shown Loading/Curtain");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Players, EachCurtainClosesWithOneOfItsOwnWays) {
    Boot();
    Play("wait 2");  // for the curtain of the start to open
    // The sets are compared for equality, so an unexpected clip fails the test and so does one
    // that never turns up in 30 turns.
    const std::pair<Loading*, std::set<std::string>> curtains[] = {
        {GameController::Instance->loading.Get(), {"shut_gate", "unroll"}},
        {GameController::Instance->loadingStore.Get(), {"down"}}};
    for (const auto& [curtain, ways] : curtains) {
        std::set<std::string> seen;
        for (int turn = 0; turn < 30; ++turn) {
            curtain->TurnOn({});
            // Short enough to read the clip that closes the curtain; the longer wait after TurnOff
            // lets it open before the next turn.
            Play("wait 0.2");
            seen.insert(curtain->GetNode().Find("Curtain")->Require<platform::Animator>().CurrentClip());
            curtain->TurnOff({});
            Play("wait 1");
        }
        EXPECT_EQ(seen, ways);
    }
}

TEST_F(Players, AFaultyVersionEndsOnTheUpdateScene) {
    Boot();
    // The restart makes the game meet the faulty version as it starts, without a visit to the main
    // menu.
    Play("store-text fvs \"1,, " + GameController::Instance->VersionText() +
         " \"\nrestart\nwait 5\nexpect scene Update\ntap UpdateButton\nexpect log \"Opening "
         "https://bazaar.example/app/\"");
    EXPECT_TRUE(User::CurrentUser);
}

TEST_F(Players, AFinishedStoryAndItsUnlocksStayWithThePlayerWhoEarnedThem) {
    Boot();
    TovikData::Instance->Episodes.back().SetIsDone(true);
    StoryData::SetSfandBoxPurchased(true);
    GameController::Instance->RegisterNewUser();
    Enter("Reza");
    // Reaching StoryLoader shows that the new player can start the story that abc has finished.
    Play("until scene SelectMode\ntap StoryButton\ntap StartButton\nuntil scene StoryLoader");
    EXPECT_FALSE(StoryData::SfandBoxPurchased());

    // Loading abc again must bring back both the finished story and the purchase by itself, as no
    // script runs before the checks.
    User::Load("abc");
    EXPECT_FALSE(TovikData::Instance->CanPlay());
    EXPECT_TRUE(StoryData::SfandBoxPurchased());
}

TEST_F(Players, WhatWasOnceKeptForTheWholeDeviceStaysWithEachPlayerOfThatTime) {
    // "sara" folds to the prefix LTKT.
    Play(R"(store userslist abc;sara;
            store LastUser abc
            store Episode3IsDone 1
            store SfandBoxPurchased 1
            store SfandFoodPurchased 0
            until scene SelectMode)");
    EXPECT_FALSE(TovikData::Instance->CanPlay());
    EXPECT_TRUE(StoryData::SfandBoxPurchased());
    EXPECT_FALSE(StoryData::SfandFoodPurchased());
    // The values move to each name in the list, including sara, who is not the one loaded. A
    // purchase stored as 0 is not copied, and the keys without a prefix are removed. After the
    // restart, the finished story can therefore come only from the player's own key.
    Play(R"(expect stored LTKT-Episode3IsDone == 1
            expect stored LTKT-SfandBoxPurchased == 1
            expect not stored LTKT-SfandFoodPurchased
            expect not stored Episode3IsDone
            expect not stored SfandBoxPurchased
            expect not stored SfandFoodPurchased
            restart
            until scene SelectMode)");
    EXPECT_FALSE(TovikData::Instance->CanPlay());

    // Reza joins after the move, so nothing of the old device-wide values may reach him.
    GameController::Instance->RegisterNewUser();
    Enter("Reza");
    Play("until scene SelectMode");
    EXPECT_TRUE(TovikData::Instance->CanPlay());
    EXPECT_FALSE(StoryData::SfandBoxPurchased());
}

TEST(DamagedSave, IsSetAsideAndTheGameStartsWithANewPlayer) {
    const TempFolder folder;
    const std::string file = platform::Settings::FileIn(folder.Path());
    {
        // The block ends the store's life before the file is overwritten, so it cannot write over
        // the damage afterwards.
        platform::SettingsStore store(file);
        store.Set("userslist", "abc;");
        store.Set("LastUser", "abc");
        store.Commit();
    }
    // Opening for both reading and writing keeps the file's contents; only its first 100 bytes are
    // replaced.
    std::fstream(file, std::ios::in | std::ios::out).seekp(0) << std::string(100, '?');

    const auto play = [&folder](const std::string& script) {
        // Each call makes a new Player on the same folder, so the second script sees only what the
        // first run left on disk.
        playtest::Player player({.dataFolder = folder.Path(), .quiet = true});
        std::istringstream text(script);
        playtest::Run(player, playtest::ReadScript(text, TestFile("playthroughs/test")));
    };
    play(
        "until shown RegisterNameWindow\ntap NameField\ntype Sara\ntap RegisterNameWindow/OkButton\n"
        "until scene SelectMode");
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
    play("until scene SelectMode\nexpect stored userslist == Sara;");
}

TEST(UnsavedProgress, IsToldOnceAndReachesTheFolderOnceItCanBeWritten) {
    const TempFolder folder;
    const std::string blocked = folder.Path() + "/blocked";
    // A plain file stands where a folder is needed, so blocked/zarvo cannot be created and saving
    // fails from the very start.
    std::ofstream(blocked) << "a file where the data folder should be";
    // One Player serves the whole test, because until the folder can be written the progress
    // exists only in its memory.
    playtest::Player player({.dataFolder = blocked + "/zarvo", .quiet = true});
    const auto play = [&player](const std::string& script) {
        std::istringstream text(script);
        playtest::Run(player, playtest::ReadScript(text, TestFile("playthroughs/test")));
    };
    play(
        "until shown MessageBox\nexpect text MessageBox/Message ذخیره\ntap MessageBox/OkButton\n"
        "tap NameField\ntype Sara\ntap RegisterNameWindow/OkButton\n"
        "until scene SelectMode\ntap NormalButton\nuntil tappable StartButton");
    User::CurrentUser->AddCoins(400);
    // Past the quiet spell, and still failing.
    play("wait 400\nexpect hidden MessageBox");

    // With the file gone the folder can be made. The wait gives the game time to try again by
    // itself, and after the restart the 400 coins can come only from disk.
    std::filesystem::remove(blocked);
    play("wait 1");
    player.Restart();
    play("until scene SelectMode\nexpect hidden MessageBox");
    EXPECT_EQ(User::CurrentUser->Coins(), 400);
}

TEST_F(Players, ASaveThatFailsInARideIsToldAfterItAndAgainOnlyAfterAQuietSpell) {
    Boot();
    Play("tap NormalButton\ntap MainMenu/StartButton\ntap PlainStartButton\nride 20");
    {
        // The disk counts as full until the block ends. The added coin gives the game something to
        // save, and the message has to wait until the ride is paused.
        const FullDisk full(0);
        User::CurrentUser->AddCoins(1);
        Play(
            "ride 40\nexpect hidden MessageBox\ntap PauseButton\nuntil shown MessageBox\ntap "
            "MessageBox/OkButton");
    }
    // Saving works again here and gets time to succeed, so the next failure is a new one. It is
    // still held back for at least 10 seconds, then told within 300.
    Play("wait 1");
    const FullDisk full(0);
    User::CurrentUser->AddCoins(1);
    Play("wait 10\nexpect hidden MessageBox\nuntil shown MessageBox within 300");
}

}  // namespace
}  // namespace zarvo
