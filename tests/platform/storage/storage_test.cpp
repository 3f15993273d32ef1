/*
 * Checks what settings and data files keep on disk through restarts, kills, full disks, missing
 * write permission and damage. Settings is static, so Restart opens it afresh on the fixture's
 * folder, while a SettingsStore built on the same path shows what the file itself holds. Changes
 * must survive a reopening only once they are committed. Two tests fork a child, which reports
 * through a pipe or its exit status because the parent cannot see its memory.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"
#include "support/world_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

class StorageTest : public WorldTest {
protected:
    void Restart() { Settings::Open(folder.Path()); }

    TempFolder folder;
    const std::string file = Settings::FileIn(folder.Path());
};

TEST_F(StorageTest, CommittedSettingsComeBackWithTheirTypes) {
    // The quote and the SQL would break a statement pieced together from text, so the key must be
    // handled purely as data.
    const std::string oddKey = "سارا'); DROP TABLE settings; --";
    Restart();
    // A float cannot hold this number exactly, so passing through one would change it.
    Settings::SetInt("coins", -2147483647);
    Settings::SetFloat("whole", 1);
    Settings::SetFloat("volume", 0.1f);
    Settings::SetString(oddKey, "007");
    Settings::SetString("blank", "");
    Settings::SetInt("gone", 1);
    Settings::Commit();
    // Deleted after a commit that stored it, so the deletion itself has to reach the file.
    Settings::Delete("gone");
    Settings::Commit();
    Settings::SetInt("unfinished", 1);

    Restart();
    EXPECT_EQ(Settings::GetInt("coins"), -2147483647);
    EXPECT_EQ(Settings::GetFloat("whole"), 1);
    EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::GetString(oddKey), "007");
    // A value of another type counts as missing: the stored text gives way to the fallback 5.
    EXPECT_EQ(Settings::GetInt(oddKey, 5), 5);
    EXPECT_EQ(Settings::GetString("blank", "absent"), "");
    EXPECT_FALSE(Settings::HasKey("gone"));
    EXPECT_FALSE(Settings::HasKey("unfinished"));

    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("coins"));
    Settings::SetInt("after", 1);
    Settings::Commit();
    Restart();
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_FALSE(Settings::HasKey(oddKey));
    EXPECT_EQ(Settings::GetInt("after"), 1);
}

TEST_F(StorageTest, AKillInMidWriteKeepsEveryFinishedStepAndNoHalfOne) {
    constexpr int kKeys = 200;
    for (const int stepsBeforeKill : {1, 7, 40, 400}) {
        int finishedSteps[2];
        ASSERT_EQ(pipe(finishedSteps), 0);
        const pid_t game = fork();
        if (game == 0) {
            SettingsStore store(file);
            for (int step = 1;; ++step) {
                for (int key = 0; key < kKeys; ++key) store.Set(std::to_string(key), step);
                // A step is reported only after its commit succeeded, so each number in the pipe
                // must survive the kill. _exit keeps the child from running the parent's test
                // teardown.
                if (!store.Commit() || write(finishedSteps[1], &step, sizeof step) < 0) _exit(1);
            }
        }
        // While the parent held this end open, read would never see the end of the pipe and the
        // loop would hang.
        close(finishedSteps[1]);
        int finished = 0;
        // Reading goes on after the kill to drain reports already in the pipe, leaving the last
        // one in finished.
        while (read(finishedSteps[0], &finished, sizeof finished) > 0) {
            if (finished == stepsBeforeKill) kill(game, SIGKILL);
        }
        close(finishedSteps[0]);
        waitpid(game, nullptr, 0);
        ASSERT_GE(finished, stepsBeforeKill);

        const SettingsStore store(file);
        const int kept = std::get<int>(*store.Find("0"));
        // The kill can land between a commit and its report: with 7 reported, the file may hold
        // step 7 or 8.
        EXPECT_THAT(kept, testing::AnyOf(finished, finished + 1));
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(std::get<int>(*store.Find(std::to_string(key))), kept);
    }
}

TEST_F(StorageTest, AFullDiskLosesNothingAndTheWriteIsTriedAgain) {
    Restart();
    Settings::SetInt("coins", 500);
    Settings::Commit();
    {
        // The limit is the log's present size, so the next commit has no room to append. The store
        // must still be open here, as file_size throws if the log is gone.
        const FullDisk full(fs::file_size(file + "-wal"));
        Settings::SetInt("coins", 100);
        Settings::SetString("bike", "red");
        Settings::Commit();
        Settings::Commit();
    }
    // Two failed commits leave one message, so a lasting failure does not flood the log.
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(Settings::GetInt("coins"), 100);
    EXPECT_EQ(std::get<int>(*SettingsStore(file).Find("coins")), 500);

    // Nothing is set again: this commit must write the changes still pending from the failed ones.
    Settings::Commit();
    {
        // Once saved, a change is not written again: every step commits, mostly with nothing to save.
        const FullDisk full(0);
        Settings::Commit();
    }
    EXPECT_FALSE(Settings::IsFailingToSave());
    Restart();
    EXPECT_EQ(Settings::GetInt("coins"), 100);
    EXPECT_EQ(Settings::GetString("bike"), "red");
}

TEST_F(StorageTest, StartingOnAFullDiskNeverCostsTheStoredSettings) {
    {
        SettingsStore store(file);
        store.Set("coins", 500);
        store.Commit();
    }
    {
        const FullDisk full(0);
        Restart();
    }
    // Had the start read nothing, this sum would build on a fallback instead of 500, and saving it
    // would wipe out the real amount.
    Settings::SetInt("coins", Settings::GetInt("coins") + 1);
    Settings::Commit();
    // The game must know, to tell the player.
    EXPECT_TRUE(Settings::IsFailingToSave());
    Restart();
    EXPECT_GE(Settings::GetInt("coins"), 500);
    // A file that could not be opened for lack of space must not be mistaken for a damaged one.
    EXPECT_FALSE(fs::exists(file + ".damaged"));
}

TEST_F(StorageTest, SettingsThatWereReadOnlyAtStartAreSavedOnceTheyCanBe) {
    {
        SettingsStore store(file);
        store.Set("coins", 1234);
        store.Commit();
    }
    // Permission bits do not stop root, so the child gives up its rights, and the folder has to
    // belong to the lesser user before that.
    ASSERT_TRUE(unprivileged::HandOver(folder.Path()));
    const pid_t game = fork();
    if (game == 0) {
        if (!unprivileged::Become()) _exit(2);
        const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
        unprivileged::SetModes(folder.Path(), readOnly, readOnly);
        SettingsStore store(file);
        store.Set("coins", std::get<int>(*store.Find("coins")) + 40);
        const bool isSavedWhileReadOnly = store.Commit();
        unprivileged::SetModes(
            folder.Path(), readOnly | fs::perms::owner_write,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        const bool isSavedOnceWritable = store.Commit() && !store.IsFailing();
        // Exit codes tell the failures apart: 2 for rights not dropped, 3 for a commit that
        // claimed success while read-only, 1 for one still failing afterwards.
        _exit(isSavedWhileReadOnly ? 3 : isSavedOnceWritable ? 0 : 1);
    }
    int status = -1;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(std::get<int>(*SettingsStore(file).Find("coins")), 1274);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    // The first round spoils the start of the file, the second leaves the first 4096 bytes intact.
    // Order matters: the second name is expected because the first is already taken.
    const struct {
        std::streamoff at;
        const char* aside;
    } damages[] = {{0, ".damaged"}, {4096, ".damaged2"}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.aside);
        {
            SettingsStore store(file);
            store.Set("coins", 500);
            store.Commit();
        }
        // Opening for both reading and writing overwrites bytes in place; output alone would empty
        // the file.
        std::fstream(file, std::ios::in | std::ios::out).seekp(damage.at) << std::string(200, '?');

        SettingsStore store(file);
        EXPECT_EQ(store.Find("coins"), nullptr);
        EXPECT_TRUE(fs::exists(file + damage.aside));
        store.Set("coins", 1);
        EXPECT_TRUE(store.Commit());
        EXPECT_NE(SettingsStore(file).Find("coins"), nullptr);
    }
    EXPECT_THAT(log, Contains(HasSubstr("set aside")));
}

TEST_F(StorageTest, DataFilesStayInTheirFolder) {
    DataFolder::Open(folder.Path() + "/data");
    std::ofstream(folder.Path() + "/secret") << "secret";
    EXPECT_TRUE(DataFolder::Write("/Posters/race.png", "poster"));
    EXPECT_EQ(DataFolder::Read("Posters/race.png"), "poster");

    // The last name needs its length of 10, or it would end at the zero byte and lose "/secret".
    const std::string names[] = {
        "../secret", "Posters/../../secret",        "//../secret", "..\\secret", "Posters/..", "Posters/",
        "",          std::string("..\0/secret", 10)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DataFolder::Read(name));
        EXPECT_FALSE(DataFolder::Write(name, "overwritten"));
        EXPECT_FALSE(DataFolder::Remove(name));
    }
    // A leading slash is accepted above, yet it must not make the name absolute: this file exists
    // at exactly this path.
    EXPECT_FALSE(DataFolder::Read(folder.Path() + "/secret"));
}

TEST_F(StorageTest, ADataFileIsWrittenWholeOrNotAtAll) {
    DataFolder::Open(folder.Path());
    DataFolder::Write("poster", "old");
    {
        const FullDisk full(100);
        EXPECT_FALSE(DataFolder::Write("poster", std::string(1000, 'x')));
    }
    EXPECT_EQ(DataFolder::Read("poster"), "old");
    // Only the poster may remain, so a failed write leaves no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace platform
