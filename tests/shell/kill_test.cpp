/*
 * Kills a running game and starts another on the same data folder, and runs two copies at once, to
 * check what the settings keep. Games to be killed run in forked processes; a player in the test's
 * own process looks at what they left. OtherCopy plays a script, reports back and then stands
 * still, so the folder's files can be compared while it lives. In the fuzzed test the child keeps
 * a ledger of earnings beside its coins, and both must add up after the kill.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "economy/store/store_db.h"
#include "platform/app.h"
#include "platform/storage/settings.h"
#include "shell/players/user.h"
#include "support/game_test.h"
#include "support/unprivileged.h"

namespace zarvo {
namespace {

using platform::Settings;

constexpr int kFirstCoins = 2000;
constexpr int kKills = 5;
// The script changes the coins at least so often.
constexpr int kCoinChanges = 10;
constexpr const char* kEarnedKey = "earned";

// Purchases lower the coins and rides raise them. The ledger under "earned" decides when each ride
// is over.
constexpr const char* kEarnAndBuy = R"(
    tap ShirtsButton
    tap "Slot 1"
    tap "Slot 2"
    tap BackButton
    tap HairsButton
    tap "Slot 1"
    tap ExitButton
    tap MainMenu/StartButton
    tap PlainStartButton
    ride-until stored earned >= 5
    tap PauseButton
    tap PauseWindow/StoreButton
    tap MustachesButton
    tap "Slot 1"
    tap "Slot 2"
    tap ExitButton
    tap MainMenu/StartButton
    tap PlainStartButton
    ride-until stored earned >= 40)";

void Play(playtest::Player& player, const std::string& script) {
    std::istringstream text(script);
    playtest::Run(player, playtest::ReadScript(text, TestFile("playthroughs/test")));
}

// SIGKILL can't be caught, so nothing is flushed or cleaned up on the way out. The delay must be
// above 0, which would disarm the timer, and below a second, the limit of tv_nsec.
void BeKilledIn(long nanoseconds) {
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    timer_t timer;
    const itimerspec once{.it_value = {.tv_nsec = nanoseconds}};
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0)
        _exit(1);
}

// Keeps a ledger of its earnings, and dies some time after the coins have changed so often.
void PlayUntilKilled(const std::string& folder, int coinChanges, long nanoseconds) noexcept {
    // An exception out of a noexcept function ends the process by SIGABRT, so a failed script
    // can't pass for the kill that the test waits for.
    playtest::Player player({.dataFolder = folder, .quiet = true});
    Settings::SetInt("TUV-_coins", kFirstCoins);
    Play(player, "store TUV-story_main-story 99.0\ninclude shared/main-menu.play\ntap StoreButton");

    int coins = kFirstCoins;
    User::CurrentUser->OnCoinsChanged.Subscribe(User::CurrentUser.Get(), [&] {
        // Takes the old balance and stores the new one in one step. From 2000 to 1900 is a
        // purchase and adds nothing; from 1900 to 1905 adds 5 to the ledger.
        const int before = std::exchange(coins, User::CurrentUser->Coins());
        if (coins > before) Settings::SetInt(kEarnedKey, Settings::GetInt(kEarnedKey) + coins - before);
        // Passes zero once and then goes negative, so the timer is set a single time.
        if (--coinChanges == 0) BeKilledIn(nanoseconds);
    });
    Play(player, kEarnAndBuy);
    // The script may end before the timer does. With too few changes there is no timer to wait
    // for, and the return lets the test fail.
    if (coinChanges <= 0) pause();
}

// Works out what was spent from the prices of the items held. An item worn but not owned must be
// free.
int PriceOfAllThatIsOwned() {
    int total = 0;
    for (const StoreCategories category : kStoreCategories) {
        for (const StoreItemStruct* item : StoreDB::Instance->GetArrayOfCategory(category)) {
            const bool isOwned = User::CurrentUser->HasItem(category, item->StoreIndex());
            const bool isWorn = User::CurrentUser->GetSelectedItem(category) == item->StoreIndex();
            EXPECT_TRUE(isOwned || !isWorn || item->price == 0);
            if (isOwned) total += item->price;
        }
    }
    return total;
}

TEST(Kill, AtFuzzedMomentsLeavesCoinsAndItemsInAgreement) {
    // A fixed seed starts each run of the program on the same throws; being static, the dice go on
    // to new ones if the test repeats within it.
    static playtest::Dice dice(1);
    for (int round = 0; round < kKills; ++round) {
        const TempFolder folder;
        const int coinChanges = 1 + static_cast<int>(dice.Below(kCoinChanges));
        // From 1 microsecond to 30 ms: within the purchase, within its commit, or many steps later.
        const long nanoseconds = std::lround(1000 * std::pow(30'000, dice.Share()));

        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            PlayUntilKilled(folder.Path(), coinChanges, nanoseconds);
            // Leaves without the destructors and exit handlers that the child has copied from the
            // test, TempFolder's among them.
            _exit(1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself: " << status;

        playtest::Player player({.dataFolder = folder.Path(), .quiet = true});
        Play(player, "until scene SelectMode");
        // A start that sets the file aside as damaged would agree with itself only by forgetting everything.
        EXPECT_FALSE(player.HasLogged("Settings could not be read")) << nanoseconds << " ns";
        EXPECT_FALSE(std::filesystem::exists(platform::Settings::FileIn(folder.Path()) + ".damaged"));
        // With 5 earned and 300 spent, 1705 + 300 must equal 2000 + 5. A purchase of which only
        // half was saved would break this.
        EXPECT_EQ(User::CurrentUser->Coins() + PriceOfAllThatIsOwned(),
                  kFirstCoins + Settings::GetInt(kEarnedKey))
            << nanoseconds << " ns after change " << coinChanges;
    }
}

// Every file of the folder, by name, with a digest of its bytes.
std::map<std::string, size_t> ContentsOf(const std::string& folder) {
    // std::hash is sure to agree with itself only within one run of the program, so these maps are
    // for comparing there, not for keeping.
    std::map<std::string, size_t> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path().filename()] =
            std::hash<std::string>()({std::istreambuf_iterator<char>(file), {}});
    }
    return contents;
}

// A copy of the game in a process of its own, which plays a script and then stays open until it is killed.
// It plays each further script when it is given one, and waits, without a step, in between. An
// unprivileged one runs as a user whom the folder's modes hold.
class OtherCopy final {
public:
    enum class Account { AsThisProcess, Unprivileged };

    OtherCopy(const std::string& folder, const std::string& script,
              Account account = Account::AsThisProcess) {
        // The first pipe carries scripts to the game, the second one byte back after each script.
        // The constructor returns once the first script has been played.
        int scripts[2];
        int played[2];
        if (pipe(scripts) != 0 || pipe(played) != 0 || (game = fork()) < 0)
            throw std::runtime_error("cannot start another copy");
        if (game == 0) {
            close(scripts[1]);
            close(played[0]);
            PlayAndStay(folder, account, script, scripts[0], played[1]);
        }
        close(scripts[0]);
        // If this end stayed open here, the read in WaitUntilPlayed would not see the pipe close
        // when the game dies, and would go on waiting.
        close(played[1]);
        toGame = scripts[1];
        fromGame = played[0];
        WaitUntilPlayed();
    }

    ~OtherCopy() {
        // The wait matters: once it returns, the process is gone and its hold on the folder with
        // it, so the next player can start there.
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(toGame);
        close(fromGame);
    }

    void Play(const std::string& script) {
        const size_t size = script.size();
        if (write(toGame, &size, sizeof size) != sizeof size ||
            write(toGame, script.data(), size) != static_cast<ssize_t>(size))
            throw std::runtime_error("the other copy is gone");
        WaitUntilPlayed();
    }

    // As the last script left it.
    bool IsQuitting() const { return isQuitting; }

private:
    [[noreturn]] static void PlayAndStay(const std::string& folder, Account account, std::string script,
                                         int scripts, int played) noexcept {
        try {
            // Done before the player opens the folder, so that its modes hold from the first
            // access.
            if (account == Account::Unprivileged && !unprivileged::Become()) _exit(1);
            playtest::Player player({.dataFolder = folder, .quiet = true});
            for (;;) {
                // Qualified because OtherCopy's own Play hides the free function.
                zarvo::Play(player, script);
                const char done = platform::App::IsQuitting() ? 'q' : '!';
                size_t size = 0;
                // The game stands still in this read until the next script or the pipe's end.
                if (write(played, &done, 1) != 1 || read(scripts, &size, sizeof size) != sizeof size) break;
                script.assign(size, '\0');
                if (read(scripts, script.data(), size) != static_cast<ssize_t>(size)) break;
            }
        } catch (...) {
        }
        _exit(1);
    }

    void WaitUntilPlayed() {
        char done = 0;
        if (read(fromGame, &done, 1) != 1) throw std::runtime_error("the other copy failed its script");
        isQuitting = done == 'q';
    }

    pid_t game = -1;
    int toGame = -1;
    int fromGame = -1;
    bool isQuitting = false;
};

TEST(Copies, ASecondCopyOnTheSameDataSaysTheGameIsOpenAndChangesNothing) {
    const TempFolder folder;
    std::map<std::string, size_t> saved;
    {
        const OtherCopy first(folder.Path(), "store TUV-_coins " + std::to_string(kFirstCoins) +
                                                 "\ninclude shared/main-menu.play");
        // The first copy is waiting for a script, so a change in the files from here on would be
        // the second's doing.
        saved = ContentsOf(folder.Path());
        playtest::Player second({.dataFolder = folder.Path(), .quiet = true});
        Play(second,
             "until shown MessageBox\nexpect text MessageBox/Message بازه\nexpect not scene SelectMode");
        EXPECT_FALSE(User::CurrentUser);
        // What it would have kept of its own, had it played.
        Settings::SetInt("TUV-_coins", 0);
        Play(second, "tap MessageBox/OkButton");
        EXPECT_TRUE(platform::App::IsQuitting());
        EXPECT_EQ(ContentsOf(folder.Path()), saved);
    }
    playtest::Player player({.dataFolder = folder.Path(), .quiet = true});
    Play(player, "until scene SelectMode");
    EXPECT_EQ(User::CurrentUser->Coins(), kFirstCoins);
}

// Execute stays, as without it the folder couldn't be entered at all.
constexpr auto kUnwritable = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec;
constexpr auto kWritable = kUnwritable | std::filesystem::perms::owner_write;
const std::string kFirstCopy =
    "store TUV-_coins " + std::to_string(kFirstCoins) + "\ninclude shared/known-player.play";

// Starts a first copy on an empty folder that can't be written, so it can't claim the folder either, and then
// makes the folder writable.
std::unique_ptr<OtherCopy> StartOnAFolderUnwritableAtStart(const std::filesystem::path& folder) {
    if (!unprivileged::HandOver(folder)) throw std::runtime_error("the folder could not be handed over");
    std::filesystem::permissions(folder, kUnwritable);
    // Returns once the first script is through, so the start is sure to have met the unwritable
    // folder; the modes then change while the game stands still.
    auto first = std::make_unique<OtherCopy>(folder, kFirstCopy, OtherCopy::Account::Unprivileged);
    std::filesystem::permissions(folder, kWritable);
    return first;
}

TEST(Copies, OneThatCouldNotClaimTheFolderAtStartClaimsItBeforeItSaves) {
    const TempFolder folder;
    {
        const auto first = StartOnAFolderUnwritableAtStart(folder.Path());
        // Lets it step with the folder now writable, so that it makes its claim and saves.
        first->Play("wait 0.5");

        playtest::Player second({.dataFolder = folder.Path(), .quiet = true});
        Play(second, "until text MessageBox/Message بازه\nexpect not scene SelectMode");
    }
    playtest::Player player({.dataFolder = folder.Path(), .quiet = true});
    Play(player, "until scene SelectMode");
    EXPECT_EQ(User::CurrentUser->Coins(), kFirstCoins);
}

TEST(Copies, OneThatFindsTheFolderClaimedSinceSavesNothingAndSaysTheGameIsOpen) {
    const TempFolder folder;
    const auto first = StartOnAFolderUnwritableAtStart(folder.Path());
    // Starts while the first takes no step, and so gets to the claim before it.
    const OtherCopy second(folder.Path(), "store TUV-_coins 500\ninclude shared/known-player.play",
                           OtherCopy::Account::Unprivileged);
    const std::map<std::string, size_t> saved = ContentsOf(folder.Path());
    // Shows that the second has saved; unchanged contents would prove little without it.
    ASSERT_THAT(saved, testing::Contains(testing::Key("settings.db")));

    first->Play("until text MessageBox/Message بازه\nwait 0.5");
    EXPECT_EQ(ContentsOf(folder.Path()), saved);
    EXPECT_FALSE(first->IsQuitting());
    first->Play("tap MessageBox/OkButton");
    EXPECT_TRUE(first->IsQuitting());
    EXPECT_EQ(ContentsOf(folder.Path()), saved);
}

// As after `chmod -R 555` on a folder in use: the lock file can't be written either, but still keeps a second
// copy out.
TEST(Copies, ASecondCopyIsKeptOutOfAFolderInUseThatWasMadeReadOnly) {
    const TempFolder folder;
    ASSERT_TRUE(unprivileged::HandOver(folder.Path()));
    const OtherCopy first(folder.Path(), kFirstCopy, OtherCopy::Account::Unprivileged);
    unprivileged::SetModes(folder.Path(), kUnwritable, std::filesystem::perms::owner_read);
    const std::map<std::string, size_t> saved = ContentsOf(folder.Path());
    // The constructor throws if the script fails, so this is where the second copy's message is
    // checked.
    EXPECT_NO_THROW(OtherCopy(folder.Path(),
                              "until text MessageBox/Message بازه\nexpect not scene SelectMode",
                              OtherCopy::Account::Unprivileged));
    EXPECT_EQ(ContentsOf(folder.Path()), saved);
}

// The road story's first leg is ridden to its end, and the game is killed while the mother is on the phone.
TEST(Kill, DuringAStopKeepsTheLegAndThePlayerHearsTheStopAgain) {
    const TempFolder folder;
    {
        const OtherCopy killed(
            folder.Path(),
            "include shared/main-menu.play\ntap StartButton\ntap PlainStartButton\nride 700\n"
            "tap AnswerButton\nuntil shown DialogScreen");
    }
    playtest::Player player({.dataFolder = folder.Path(), .quiet = true});
    // The killed run rode 700 to reach the call; fewer than 30 here shows that the leg isn't
    // started over.
    Play(player,
         "include shared/main-menu.play\ntap StartButton\ntap PlainStartButton\n"
         "until tappable AnswerButton within 20\nexpect not ridden 30");
}

}  // namespace
}  // namespace zarvo
