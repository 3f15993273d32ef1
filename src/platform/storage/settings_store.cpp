/*
 * Answers reads from a map in memory and saves only what changed to an SQLite file. Loading fills
 * the map; Set and Delete alter it and note the key. Commit writes the present state of the noted
 * keys in one transaction and forgets the notes once that got through. Database reports failures
 * by throwing, and Load and Commit catch them, so the store still works in memory when its file
 * does not.
 */
#include "platform/storage/settings_store.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr int kOpenPatienceMilliseconds = 2000;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    // As opposed to a file that is fine but out of reach for now: locked, or on a full disk.
    bool MeansDamage() const {
        // SQLITE_ERROR is the general code, which a statement also gets when it doesn't fit the
        // tables, such as a settings table without a value column.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

int Check(int code) {
    // A step reports success as SQLITE_ROW or SQLITE_DONE, so these pass too, and ReadAll's loop
    // can tell them apart.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
    return code;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its length because this call may convert the value, and the
    // length must be that of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes SQLite read the caller's bytes without copying them, so the string must
    // stay alive and unchanged until the statement has run.
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

// An open connection to the settings file. Every failure is a DatabaseError.
class SettingsStore::Database final {
public:
    explicit Database(const std::filesystem::path& file) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        sqlite3* opened = nullptr;
        const int code = sqlite3_open(file.c_str(), &opened);
        // SQLite can hand out a connection even when opening failed, and it has to be closed. It
        // is therefore owned before Check may throw.
        connection.reset(opened);
        Check(code);

        sqlite3_busy_timeout(opened, kOpenPatienceMilliseconds);
        // Keeping the log and its index on closing lets the next start read the settings on a full disk.
        int keepLog = 1;
        sqlite3_file_control(opened, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
        // The value column has no declared type, so SQLite keeps what was bound: 1 stays an
        // integer and 1.0 a float, which ReadAll relies on. With a write-ahead log and NORMAL, a
        // power cut may undo the latest commits but leaves the database consistent.
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 0;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // From here on a locked file fails at once, so a commit stays pending instead of holding
        // up its caller.
        sqlite3_busy_timeout(opened, 0);
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    // The result is ignored, because after a failed BEGIN there is no transaction to undo and
    // SQLite answers with an error.
    void RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    std::map<std::string, Value, std::less<>> ReadAll() {
        std::map<std::string, Value, std::less<>> all;
        const Statement select = Prepare("SELECT key, value FROM settings");
        sqlite3_stmt* row = select.get();
        while (Check(sqlite3_step(row)) == SQLITE_ROW) {
            const int type = sqlite3_column_type(row, 1);
            // Rows of other types are passed over. SQLite stores a NaN as NULL, so such a float is
            // absent after the next load.
            if (type == SQLITE_INTEGER) all[ColumnText(row, 0)] = sqlite3_column_int(row, 1);
            if (type == SQLITE_FLOAT)
                all[ColumnText(row, 0)] = static_cast<float>(sqlite3_column_double(row, 1));
            if (type == SQLITE_TEXT) all[ColumnText(row, 0)] = ColumnText(row, 1);
        }
        return all;
    }

    void Write(const std::string& key, const Value& value) {
        const Statement replace = Prepare("REPLACE INTO settings VALUES (?, ?)");
        Check(Bind(replace.get(), 1, key));
        Check(std::visit([&](const auto& held) { return Bind(replace.get(), 2, held); }, value));
        Check(sqlite3_step(replace.get()));
    }

    void Erase(const std::string& key) {
        const Statement erase = Prepare("DELETE FROM settings WHERE key = ?");
        Check(Bind(erase.get(), 1, key));
        Check(sqlite3_step(erase.get()));
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    // sqlite3_close refuses while statements are unfinished, so a Statement must not outlive the
    // call that prepared it.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, &sqlite3_close};
};

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::filesystem::path path, std::function<bool()> writeCheck)
    : file(std::move(path)), mayWrite(std::move(writeCheck)) {
    Load();
}

// Defined here because deleting the Database needs its complete type, which the header lacks.
SettingsStore::~SettingsStore() = default;

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SettingsStore::Set(std::string_view key, Value value) {
    // Variants are equal only when they hold the same type, so setting 1.0f over the int 1 is a
    // change and gets written.
    if (const Value* current = Find(key); current && *current == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void SettingsStore::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void SettingsStore::DeleteAll() {
    // The keys are noted before the map is cleared, or Commit would not know which rows to erase.
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

bool SettingsStore::Commit() {
    if (changedKeys.empty()) return true;
    if (hasGivenUpFile) {
        // Kept in memory all the same, so that the game plays on.
        isFailing = true;
        return false;
    }
    // A store without a file skips this question and the writing below, so its commits succeed.
    if (!file.empty() && mayWrite && !mayWrite()) {
        if (!isFailing)
            Log("Settings could not be saved, and will be tried again: the data folder is not claimed");
        isFailing = true;
        return false;
    }
    try {
        if (!file.empty()) WriteChanges();
    } catch (const DatabaseError& error) {
        // The failure may have come after BEGIN, and a transaction left open would make the next
        // BEGIN fail. There is no connection when opening it was what failed.
        if (database) database->RollBack();
        // A file that could only be opened for reading stays so on this connection, so the next try opens
        // another, which writes as soon as the file may be written again.
        if (error.code == SQLITE_READONLY) database.reset();
        if (!isFailing) Log("Settings could not be saved, and will be tried again: {}", error.what());
        isFailing = true;
        return false;
    }
    if (isFailing) Log("Settings are being saved again");
    isFailing = false;
    changedKeys.clear();
    return true;
}

void SettingsStore::Load() {
    std::error_code ignored;
    // Measured first, since opening can create the file. A failed file_size returns the largest
    // number, which is above 0, so the error has to be tested too.
    const bool holdsSomething = std::filesystem::file_size(file, ignored) > 0 && !ignored;
    // Opening makes the file, which only a store that may write does.
    if (!std::filesystem::exists(file, ignored) && mayWrite && !mayWrite()) return;
    try {
        database = std::make_unique<Database>(file);
        values = database->ReadAll();
    } catch (const DatabaseError& error) {
        // The connection must be closed before the file is renamed. Being null, it also makes the
        // next commit open a new one.
        database.reset();
        Log("Settings could not be read from {}: {}", file.string(), error.what());
        if (error.MeansDamage()) {
            SetDamagedFileAside();
        } else if (holdsSomething) {
            // Saving a fresh start over progress that was merely out of reach would destroy it.
            Log("Nothing will be saved until the game is started again");
            GiveUpFile();
        }
    }
}

void SettingsStore::SetDamagedFileAside() {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    // Looks for a free name, ".damaged", then ".damaged2", ".damaged3", because renaming would
    // replace a file that was set aside earlier.
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = file.string() + ".damaged" + std::to_string(number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log("The damaged settings could not be set aside, so nothing will be saved: {}", error.message());
        GiveUpFile();
        return;
    }
    // SQLite finds these two by the database's name, so a log left behind could be taken for that
    // of the next file. Either may be absent, hence the unread error.
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::rename(file.string() + companion, aside + companion, error);
    }
    Log("The damaged settings were set aside as {}", aside);
}

void SettingsStore::GiveUpFile() {
    // The empty path keeps later commits off the disk. The flag tells this store from one that
    // never had a file, whose commits succeed.
    file.clear();
    hasGivenUpFile = true;
}

void SettingsStore::WriteChanges() {
    if (!database) database = std::make_unique<Database>(file);
    // IMMEDIATE takes the write lock at once, so a file locked elsewhere fails here, before any
    // row is touched.
    database->Run("BEGIN IMMEDIATE");
    for (const std::string& key : changedKeys) {
        // The state at commit time counts: a key set to 1 and then to 2 is written once, as 2, and
        // one set and then deleted is erased.
        if (const Value* value = Find(key)) {
            database->Write(key, *value);
        } else {
            database->Erase(key);
        }
    }
    database->Run("COMMIT");
}

}  // namespace platform
