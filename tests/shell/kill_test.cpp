#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "economy/store/store_db.h"
#include "platform/app.h"
#include "platform/storage/settings.h"
#include "shell/players/user.h"
#include "support/game_test.h"

namespace zarvo {
namespace {

using platform::Settings;

constexpr int kFirstCoins = 2000;
constexpr int kKills = 5;
// The script changes the coins at least so often.
constexpr int kCoinChanges = 10;
constexpr const char* kEarnedKey = "earned";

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
    playtest::Player player({.dataFolder = folder, .quiet = true});
    Settings::SetInt("TUV-_coins", kFirstCoins);
    Play(player, "store TUV-story_main-story 99.0\ninclude shared/main-menu.play\ntap StoreButton");

    int coins = kFirstCoins;
    User::CurrentUser->OnCoinsChanged.Subscribe(User::CurrentUser.Get(), [&] {
        const int before = std::exchange(coins, User::CurrentUser->Coins());
        if (coins > before) Settings::SetInt(kEarnedKey, Settings::GetInt(kEarnedKey) + coins - before);
        if (--coinChanges == 0) BeKilledIn(nanoseconds);
    });
    Play(player, kEarnAndBuy);
    if (coinChanges <= 0) pause();
}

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
        EXPECT_EQ(User::CurrentUser->Coins() + PriceOfAllThatIsOwned(),
                  kFirstCoins + Settings::GetInt(kEarnedKey))
            << nanoseconds << " ns after change " << coinChanges;
    }
}

// Every file of the folder, by name, with a digest of its bytes.
std::map<std::string, size_t> ContentsOf(const std::string& folder) {
    std::map<std::string, size_t> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path().filename()] =
            std::hash<std::string>()({std::istreambuf_iterator<char>(file), {}});
    }
    return contents;
}

// A copy of the game in a process of its own, which plays a script and then stays open until it is killed.
class OtherCopy final {
public:
    OtherCopy(const std::string& folder, const std::string& script) {
        int played[2];
        if (pipe(played) != 0 || (game = fork()) < 0) throw std::runtime_error("cannot start another copy");
        if (game == 0) PlayAndStay(folder, script, played[1]);
        close(played[1]);
        char done = 0;
        const bool hasPlayed = read(played[0], &done, 1) == 1;
        close(played[0]);
        if (!hasPlayed) throw std::runtime_error("the other copy failed its script");
    }

    ~OtherCopy() {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }

private:
    [[noreturn]] static void PlayAndStay(const std::string& folder, const std::string& script,
                                         int played) noexcept {
        try {
            playtest::Player player({.dataFolder = folder, .quiet = true});
            Play(player, script);
            if (write(played, "!", 1) == 1) pause();
        } catch (...) {
        }
        _exit(1);
    }

    pid_t game = -1;
};

TEST(Copies, ASecondCopyOnTheSameDataSaysTheGameIsOpenAndChangesNothing) {
    const TempFolder folder;
    std::map<std::string, size_t> saved;
    {
        const OtherCopy first(folder.Path(), "store TUV-_coins " + std::to_string(kFirstCoins) +
                                                 "\ninclude shared/main-menu.play");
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
    Play(player,
         "include shared/main-menu.play\ntap StartButton\ntap PlainStartButton\n"
         "until tappable AnswerButton within 20\nexpect not ridden 30");
}

}  // namespace
}  // namespace zarvo
