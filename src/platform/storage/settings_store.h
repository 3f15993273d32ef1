#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Keys and their values, read from memory and kept in an SQLite file. The game reaches it through `Settings`.
class SettingsStore final {
public:
    using Value = std::variant<int, float, std::string>;

    // A store without a file: it forgets everything when it ends.
    SettingsStore();
    // Loads `file`, which need not exist yet. A damaged one is set aside and the store starts empty. While
    // `mayWrite` says no, the file is neither made nor written: what changes stays pending, as on a failure.
    explicit SettingsStore(std::filesystem::path file, std::function<bool()> mayWrite = {});
    ~SettingsStore();

    // Null when the key is absent.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Writes all changes since the last commit as one transaction. After a failure they stay pending, and
    // the next call tries again.
    bool Commit();
    // From a failed commit until one gets through. A store that had to give up its file fails for good.
    bool IsFailing() const { return isFailing; }

private:
    class Database;

    void Load();
    void SetDamagedFileAside();
    void WriteChanges();

    void GiveUpFile();

    std::filesystem::path file;
    std::function<bool()> mayWrite;
    bool hasGivenUpFile = false;
    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changedKeys;
    bool isFailing = false;
};

}  // namespace platform
