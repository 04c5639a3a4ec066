/*
 * Keeps typed values in memory and mirrors them to one SQLite table. Opening runs connect,
 * integrity check and load, and the kind of failure that stops it decides what follows: a locked
 * file is refused, a damaged one is moved aside for a fresh one, an unwritable one is read and
 * then left alone. Setters change the map and note the key as pending; a save walks the pending
 * keys inside one transaction and forgets them after the commit. Error text comes from the
 * connection, so it is fetched before a rollback or a disconnect can replace it.
 */
#include "engine/KeyValueStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

// How long SQLite itself waits for another program's lock before it gives up with SQLITE_BUSY,
// which Fail turns into Locked.
constexpr int kBusyMilliseconds = 2000;
// A file that cannot be opened at start-up is tried again this often, waiting twice as long each time, before
// the game plays without saving: a disk waking up or a passing shortage of file handles must not cost the run.
constexpr int kOpenAttempts = 4;
// With four attempts the waits are 25, 50 and 100 ms, so the retries add at most 175 ms of sleep
// to the start.
constexpr int kFirstRetryMilliseconds = 25;
// The columns of the store's table; a save's INSERT OR REPLACE relies on the key being its primary key.
constexpr std::string_view kColumns = "(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)";
constexpr std::size_t kQuotedBytes = 60;

// A value from the file, quoted for a log line: long ones are cut (at a character boundary).
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    if (text.size() <= kQuotedBytes) return quoted.append(text).append(1, '"');
    // In UTF-8 a continuation byte has the top bits 10. If byte 60 is the second byte of a
    // character, the cut steps back to 59 and the whole character is dropped instead of being
    // split.
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return quoted.append(text.substr(0, cut)).append("…\" (").append(std::to_string(text.size())).append(" bytes)");
}

// The index is both the position of a type in Value and the number in the kind column: 0 int, 1
// float, 2 string.
const char* KindName(std::size_t index) {
    switch (index) {
        case 0: return "an integer";
        case 1: return "a float";
        default: return "a text";
    }
}

// A file URI for SQLite: every byte outside the plain path characters is percent-encoded.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // The bytes are taken as unsigned: a negative char would be undefined for isalnum and would
    // give a wrong index into kHex.
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // A '?' in a folder name (0x3F) becomes "%3F"; left as it is, it would end the path
            // and start the query.
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The text is asked for before its length, because sqlite3_column_text may convert the value and
// the byte count must be that of the converted form. NULL gives an empty string, and the result is
// a copy that outlives the statement.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

void KeyValueStore::Close() {
    Disconnect();
    mMode = Mode::Closed;
}

// Statements go before the connection: sqlite3_close refuses to close while any is left.
// Finalizing a null pointer does nothing, so this also suits a store that never saved, and calling
// it twice is harmless.
void KeyValueStore::Disconnect() {
    for (sqlite3_stmt** statement : {&mBegin, &mUpsert, &mRemove, &mCommit}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (mDb) sqlite3_close(mDb);
    mDb = nullptr;
}

bool KeyValueStore::Open(const std::filesystem::path& file) {
    const std::filesystem::path target = file;
    Close();
    mFile = target;
    mSetAside.clear();
    mProblem.clear();
    mLastSaveFailed = false;
    // Changes still pending for the previous file are dropped here, not saved; a caller that wants
    // them must call Save first.
    mDirty.clear();
    mReported.clear();
    mClearAll = false;
    std::error_code ec;
    // An error here is not looked at: if the folder is still missing, opening the file fails and
    // is reported there.
    std::filesystem::create_directories(mFile.parent_path(), ec);

    Failure failure = ReadRetrying();
    if (failure.kind == Failure::Kind::Damaged) {
        // When the damaged file cannot be moved, it stays in place and the store runs empty, as
        // Read cleared the values.
        if (!SetAside(failure.reason)) {
            PlayWithoutSaving("cannot be used");
            return true;
        }
        failure = Read(true);
    }
    if (failure.kind == Failure::Kind::Unwritable) {
        // The file may be whole: read what it holds and leave it as it is.
        const Failure read = Read(false);
        // A lock met on this second read takes over as the failure, so the switch below refuses
        // the file. Otherwise the reason given is that of the writable attempt, and the values
        // just read stay in memory although Read has closed the connection.
        if (read.kind == Failure::Kind::Locked) failure = read;
        else PlayWithoutSaving((read.kind == Failure::Kind::None ? "cannot be written (" : "cannot be used (") +
                               failure.reason + ")");
    }
    switch (failure.kind) {
        case Failure::Kind::None: mMode = Mode::ReadWrite; return true;
        case Failure::Kind::Locked:
            mMode = Mode::Locked;
            mProblem = "is locked by another program";
            Debug::LogError("key-value store " + mFile.string() + " is locked by another program (" + failure.reason +
                            "); it is left as it is");
            return false;
        default: return true;
    }
}

// Only an Unwritable failure not marked lasting is tried again. Locked has already used up the
// busy timeout, and Damaged would not change by waiting.
KeyValueStore::Failure KeyValueStore::ReadRetrying() {
    Failure failure = Read(true);
    int waitMilliseconds = kFirstRetryMilliseconds;
    for (int attempt = 1; attempt < kOpenAttempts && failure.kind == Failure::Kind::Unwritable && !failure.lasting;
         ++attempt) {
        if (attempt == 1)
            Debug::LogError("key-value store " + mFile.string() + " cannot be opened (" + failure.reason + "); trying again");
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMilliseconds));
        waitMilliseconds *= 2;
        failure = Read(true);
        // The first read came before the loop, so attempt 1 here is the second try and is logged
        // as "attempt 2".
        if (failure.kind == Failure::Kind::None)
            Debug::LogError("key-value store " + mFile.string() + " opened at attempt " + std::to_string(attempt + 1));
    }
    return failure;
}

// One full pass from an empty map. The connection outlives it only after a writable success; in
// the other cases mDb is null again, so the next Read or a rename of the file starts with nothing
// open.
KeyValueStore::Failure KeyValueStore::Read(bool writable) {
    mValues.clear();
    Failure failure = Connect(writable);
    if (failure.kind == Failure::Kind::None) failure = Check();
    if (failure.kind == Failure::Kind::None) failure = LoadAll();
    if (failure.kind != Failure::Kind::None || !writable) Disconnect();
    // LoadAll may have stopped halfway; a partial set of values must not pass for the whole store.
    if (failure.kind != Failure::Kind::None) mValues.clear();
    return failure;
}

KeyValueStore::Failure KeyValueStore::Connect(bool writable) {
    std::error_code ec;
    // A folder or other special file under this name counts as damaged, so Open moves it aside
    // like a broken database.
    if (std::filesystem::exists(mFile, ec) && !std::filesystem::is_regular_file(mFile, ec))
        return {Failure::Kind::Damaged, "not a file"};
    if (writable) {
        const int rc = sqlite3_open_v2(mFile.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can hand back a connection even when opening fails. Fail reads its message from
        // it, and Read then closes it.
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_busy_timeout(mDb, kBusyMilliseconds);
        // SQLite quietly falls back to a read-only connection when the file is write-protected and
        // still reports success, so it has to be asked.
        if (sqlite3_db_readonly(mDb, "main") == 1) return {Failure::Kind::Unwritable, "the file is read-only", true};
        return {};
    }
    // Reading a journalled file needs its shared-memory side file; where that cannot be made either,
    // the file is read as it stands.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        // mode=ro comes first because it respects locks; immutable=1 skips locking and the
        // journal, so it is the last resort.
        const int rc = sqlite3_open_v2(FileUri(mFile, query).c_str(), &mDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(mDb, kBusyMilliseconds);
            // Opening does not read the database yet. This small query makes SQLite touch the
            // file, so that a locked, damaged or unreadable one shows here, while the other way of
            // opening can still be tried.
            const int probe = sqlite3_exec(mDb, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
            if (probe == SQLITE_OK) return {};
            const Failure failure = Fail(probe);
            // Locked or damaged is a final answer about the file; only an unwritable result is
            // worth the second way of opening.
            if (failure.kind != Failure::Kind::Unwritable) return failure;
        }
        Disconnect();
    }
    return {Failure::Kind::Unwritable, "the file cannot be read"};
}

KeyValueStore::Failure KeyValueStore::Check() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(mDb, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    rc = sqlite3_step(check);
    // The verdict is copied out before the statement is finalized, which frees the column's text.
    // A sound file gives the single row "ok"; otherwise the first row describes a problem.
    const std::string verdict = rc == SQLITE_ROW ? Text(check, 0) : std::string();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return Fail(rc);
    if (verdict != "ok") return {Failure::Kind::Damaged, "integrity check: " + Quoted(verdict)};
    return {};
}

KeyValueStore::Failure KeyValueStore::LoadAll() {
    // Read-only connections skip the setup below, since each of its steps may need to write.
    const bool writable = sqlite3_db_readonly(mDb, "main") == 0;
    if (writable) {
        // These are the first steps that can write, so a folder or disk that refuses writes may
        // show itself here rather than at opening. With a write-ahead log, NORMAL keeps the file
        // consistent after a power cut, though the latest commits may be lost.
        int rc = sqlite3_exec(mDb, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(mDb, ("CREATE TABLE IF NOT EXISTS prefs" + std::string(kColumns)).c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = MakeKeysUnique();
        if (rc != SQLITE_OK) return Fail(rc);
    }
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(mDb, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    // A file that was never written has no table yet: an empty store.
    if (rc == SQLITE_ERROR && !writable) return {};
    if (rc != SQLITE_OK) return Fail(rc);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // SQLite lets a TEXT primary key hold NULL or a blob, so the column's type is checked for
        // each row.
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            Debug::LogError("key-value store: a row without a text key is ignored");
            continue;
        }
        const std::string key = Text(select, 0);
        const int kind = sqlite3_column_int(select, 1);
        // The type is taken before the value is read, because reading it as text may convert it
        // and the reported type would then be undefined.
        const int type = sqlite3_column_type(select, 2);
        // An ignored key counts as absent for the getters, but its row stays in the file until the
        // key is set or deleted or the store is emptied.
        const auto ignored = [&](const std::string& why) {
            Debug::LogError("key-value store: " + Quoted(key) + " " + why + "; the key is ignored");
        };
        if (kind == 0 && type == SQLITE_INTEGER) {
            // Read at SQLite's full 64 bits so that the range can be checked: 3000000000 is above
            // 2147483647 and is ignored rather than wrapped to a negative number.
            const sqlite3_int64 number = sqlite3_column_int64(select, 2);
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                ignored("holds " + std::to_string(number) + ", beyond a 32-bit integer");
            else
                mValues[key] = static_cast<int>(number);
        } else if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // The value column has no declared type and keeps what it was given, so a whole number
            // written by hand under kind 1 arrives as an integer and is loaded as a float.
            const double number = sqlite3_column_double(select, 2);
            // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is
            // ignored. An infinity passes, since a float can hold it.
            if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
                ignored("holds " + Number(number) + ", beyond a float");
            else
                mValues[key] = static_cast<float>(number);
        } else if (kind == 2 && type == SQLITE_TEXT) {
            mValues[key] = Text(select, 2);
        } else if (kind < 0 || kind > 2) {
            // Rows whose kind was NULL before MakeKeysUnique carry -1 and end up here.
            ignored("has the unknown kind " + std::to_string(kind));
        } else {
            ignored("is stored as " + std::string(KindName(static_cast<std::size_t>(kind))) + " but holds " +
                    (type == SQLITE_NULL ? std::string("nothing") : Quoted(Text(select, 2))));
        }
    }
    sqlite3_finalize(select);
    // Anything but SQLITE_DONE means that the rows stopped early; Read then discards those already
    // loaded.
    if (rc != SQLITE_DONE) return Fail(rc);
    return {};
}

bool KeyValueStore::KeysAreUnique() {
    sqlite3_stmt* indexes = nullptr;
    // Counts unique indexes with exactly one column, named key. A TEXT PRIMARY KEY has such an
    // index; one over key and kind together would still let a key repeat. If the query cannot be
    // prepared, the answer is true and the table is left alone.
    if (sqlite3_prepare_v2(mDb, "SELECT count(*) FROM pragma_index_list('prefs') AS i WHERE i.\"unique\" = 1 AND "
                                "(SELECT count(*) FROM pragma_index_info(i.name)) = 1 AND "
                                "(SELECT name FROM pragma_index_info(i.name)) = 'key'",
                           -1, &indexes, nullptr) != SQLITE_OK)
        return true;
    const bool unique = sqlite3_step(indexes) == SQLITE_ROW && sqlite3_column_int(indexes, 0) > 0;
    sqlite3_finalize(indexes);
    return unique;
}

int KeyValueStore::MakeKeysUnique() {
    if (KeysAreUnique()) return SQLITE_OK;
    // A table made by hand or by an older build: a save would add rows instead of replacing them. It is made
    // again as this build makes it, with the last row written of each key, all in one transaction.
    const std::string rebuild = "BEGIN IMMEDIATE;"
                                "CREATE TABLE prefs_unique" + std::string(kColumns) + ";"
                                "INSERT INTO prefs_unique(key, kind, value) SELECT key, coalesce(kind, -1), value FROM prefs "
                                "WHERE rowid IN (SELECT max(rowid) FROM prefs WHERE key IS NOT NULL GROUP BY key);"
                                "DROP TABLE prefs;"
                                "ALTER TABLE prefs_unique RENAME TO prefs;";
    // The script stops at its first error and holds no COMMIT, so the transaction stays open for
    // the count and the decision below. With rows 3 and 7 for one key, row 7 is kept, having the
    // higher rowid.
    int rc = sqlite3_exec(mDb, rebuild.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* counted = nullptr;
    long kept = 0;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(mDb, "SELECT count(*) FROM prefs", -1, &counted, nullptr);
    // The count serves the log line alone: if no row comes back, it stays 0 and the commit still
    // goes ahead.
    if (rc == SQLITE_OK && sqlite3_step(counted) == SQLITE_ROW) kept = sqlite3_column_int64(counted, 0);
    sqlite3_finalize(counted);
    if (rc == SQLITE_OK) rc = sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Taken before the ROLLBACK, which would replace the connection's error message.
        const std::string reason = Describe(rc);
        // Autocommit is on when no transaction is open, because BEGIN failed or SQLite already
        // rolled back; a ROLLBACK would then be an error itself.
        if (!sqlite3_get_autocommit(mDb)) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        Debug::LogError("key-value store " + mFile.string() + ": its table lets a key repeat and cannot be rebuilt (" +
                        reason + ")");
        return rc;
    }
    Debug::LogError("key-value store " + mFile.string() + ": its table let a key repeat; rebuilt with the newest value of each of " +
                    std::to_string(kept) + " keys");
    return SQLITE_OK;
}

KeyValueStore::Failure KeyValueStore::Fail(int rc) const {
    const std::string reason = Reason(rc);
    // The low byte is the primary result code; the bits above it hold the extended detail.
    // SQLITE_BUSY_SNAPSHOT, 517, gives 5, which is SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {Failure::Kind::Locked, reason};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return {Failure::Kind::Damaged, reason};
        case SQLITE_READONLY: return {Failure::Kind::Unwritable, reason, true};
        // Full, unopenable or failing disks: the file itself may be whole.
        default: return {Failure::Kind::Unwritable, reason};
    }
}

// The connection must be closed before this, as Read leaves it after a failure. On false the file
// is under its old name again, or still, unless moving it back failed too.
bool KeyValueStore::SetAside(const std::string& reason) {
    namespace fs = std::filesystem;
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    const auto sideOf = [](fs::path path, const char* suffix) { return path += suffix; };
    // Another file set aside within the same second keeps its name: this one takes the next number.
    fs::path aside;
    std::error_code ec;
    // The first try has no number: with stamp 1000 the names are ".corrupt-1000", then
    // ".corrupt-1000-2". The journal's name must be free as well, since a rename may replace an
    // existing file.
    for (int n = 1;; ++n) {
        std::string suffix = ".corrupt-" + std::to_string(stamp);
        if (n > 1) suffix.append(1, '-').append(std::to_string(n));
        aside = mFile;
        aside += suffix;
        if (!fs::exists(aside, ec) && !fs::exists(sideOf(aside, "-wal"), ec)) break;
    }
    const std::string what = "key-value store " + mFile.string() + " is unreadable (" + reason + ")";
    fs::rename(mFile, aside, ec);
    if (ec) {
        Debug::LogError(what + " and cannot be moved aside (" + ec.message() + "); it is left as it is");
        return false;
    }
    // The journal belongs to the damaged file: a fresh store must not pick it up.
    const fs::path journal = sideOf(mFile, "-wal");
    if (fs::exists(journal, ec)) {
        // SQLite finds a journal by the database's name plus "-wal", so both get the same new stem
        // and the moved pair can still be opened together.
        fs::rename(journal, sideOf(aside, "-wal"), ec);
        if (ec) {
            const std::string why = ec.message();
            // The database goes back to its journal, which may hold commits not yet copied into
            // it. The message was saved first, because this call overwrites ec.
            fs::rename(aside, mFile, ec);
            Debug::LogError(what + " and its journal cannot be moved aside (" + why + "); it is left as it is");
            return false;
        }
    }
    // The shared-memory file is just an index that SQLite rebuilds from the journal, so it is
    // deleted rather than kept.
    fs::remove(sideOf(mFile, "-shm"), ec);
    mSetAside = aside;
    Debug::LogError(what + "; moved aside to " + aside.string() + " and starting fresh");
    return true;
}

// Call this once mValues is final: the log line depends on whether anything was loaded.
void KeyValueStore::PlayWithoutSaving(const std::string& reason) {
    mMode = Mode::ReadOnly;
    mProblem = reason;
    Debug::LogError("key-value store " + mFile.string() + " " + reason + ": the game plays " +
                    (mValues.empty() ? "" : "with what it holds ") + "without saving");
}

void KeyValueStore::ReportMismatch(const std::string& key, const Value& held, const char* wanted) const {
    // insert reports false for a key already in the set, which keeps a value read each frame from
    // flooding the log. Open empties the set.
    if (!mReported.insert(key).second) return;
    Debug::LogError("key-value store: " + Quoted(key) + " holds " + KindName(held.index()) + ", read as " + wanted +
                    "; the default is used");
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    // Types are not converted: a key holding the float 2.0 gives the fallback here.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    ReportMismatch(key, it->second, KindName(0));
    return fallback;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    ReportMismatch(key, it->second, KindName(1));
    return fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    ReportMismatch(key, it->second, KindName(2));
    return fallback;
}

// True whatever the type, so a getter may still return its fallback for a key found here.
bool KeyValueStore::HasKey(const std::string& key) const { return mValues.count(key) > 0; }

bool KeyValueStore::HasInt(const std::string& key) const {
    const auto it = mValues.find(key);
    return it != mValues.end() && std::holds_alternative<int>(it->second);
}

void KeyValueStore::SetInt(const std::string& key, int value) { Put(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }

void KeyValueStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void KeyValueStore::Put(const std::string& key, Value value) {
    // A save rewrites the whole state each time; a key that keeps its value has nothing to write.
    auto [held, added] = mValues.try_emplace(key, value);
    if (!added) {
        // Values are equal only when their types match too, so replacing the integer 1 with the
        // float 1.0 is still written.
        if (held->second == value) return;
        held->second = std::move(value);
    }
    // Only the key is noted; the save looks its value up, so ten changes to one key between saves
    // write one row.
    mDirty.insert(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    mValues.erase(key);
    // A pending key with no value is what tells WriteChanges to delete. It is noted even when the
    // map never held it, which also removes a row that loading ignored.
    mDirty.insert(key);
}

void KeyValueStore::DeleteAll() {
    mValues.clear();
    // Emptying the table covers the pending keys. Keys set after this are noted anew and written
    // after the DELETE.
    mDirty.clear();
    mClearAll = true;
}

bool KeyValueStore::Save() {
    // With nothing pending, the answer is true in any mode, even closed.
    if (!dirty()) return true;
    if (mMode == Mode::Closed) Debug::LogError("key-value store: not open, nothing saved");
    // The pending changes are kept, and mProblem still gives the reason found by Open.
    if (mMode != Mode::ReadWrite || !mDb) {
        mLastSaveFailed = true;
        return false;
    }
    const int rc = WriteChanges();
    if (rc != SQLITE_OK) {
        const std::string reason = Describe(rc);
        // After a failed step the transaction may still be open; left so, it would keep the file
        // locked and make the next BEGIN fail.
        if (!sqlite3_get_autocommit(mDb)) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        mLastSaveFailed = true;
        mProblem = "save failed: " + reason;
        Debug::LogError("key-value store: save failed (" + reason + "); " + mFile.string() + " keeps the last save");
        return false;
    }
    mDirty.clear();
    mClearAll = false;
    mLastSaveFailed = false;
    mProblem.clear();
    ++mCommits;
    return true;
}

// The SQL counts only on the first use, so each statement member must be passed the same text
// every time.
int KeyValueStore::Ready(sqlite3_stmt*& statement, const char* sql) {
    if (!statement) return sqlite3_prepare_v2(mDb, sql, -1, &statement, nullptr);
    // The outcome of the last run was dealt with then.
    sqlite3_reset(statement);
    return SQLITE_OK;
}

int KeyValueStore::Run(sqlite3_stmt*& statement, const char* sql) {
    int rc = Ready(statement, sql);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    // A finished step reports SQLITE_DONE; it is mapped to SQLITE_OK so that callers can chain
    // calls on one success code.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int KeyValueStore::WriteChanges() {
    // IMMEDIATE takes the write lock at once, so another program's lock stops the save before any
    // row is touched.
    int rc = Run(mBegin, "BEGIN IMMEDIATE");
    // This must come before the upserts, or it would delete the rows they have just written.
    if (rc == SQLITE_OK && mClearAll) rc = sqlite3_exec(mDb, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = Ready(mUpsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)");
    if (rc == SQLITE_OK) rc = Ready(mRemove, "DELETE FROM prefs WHERE key = ?");
    for (auto it = mDirty.begin(); rc == SQLITE_OK && it != mDirty.end(); ++it) {
        const std::string& key = *it;
        auto found = mValues.find(key);
        sqlite3_stmt* statement = found == mValues.end() ? mRemove : mUpsert;
        // One statement serves many keys, and SQLite rejects new bindings on one that has been
        // stepped and not reset.
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (found != mValues.end()) {
            const auto& value = found->second;
            // The variant index is stored as the kind that LoadAll reads back, so reordering the
            // types of Value would change the meaning of existing files.
            sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
            // A float widens to a double exactly, so loading gives back the same float.
            if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *i);
            else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *f);
            else sqlite3_bind_text(statement, 3, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
        }
        rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // After an error the commit is skipped and the transaction stays open for Save to roll back.
    if (rc == SQLITE_OK) rc = Run(mCommit, "COMMIT");
    return rc;
}

// Plain words for the failures a player may be able to act on; the rest fall through to SQLite's
// own message.
std::string KeyValueStore::Describe(int rc) const {
    switch (rc & 0xff) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "the file is locked by another program";
        case SQLITE_READONLY: return "the file cannot be written";
        case SQLITE_CORRUPT: return "the file is damaged";
        default: return Reason(rc);
    }
}

std::string KeyValueStore::Reason(int rc) const {
    // The connection's message describes its latest call, so ask before making another one.
    // Without a connection, the general text for the code is used.
    std::string reason = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc);
    // SQLite's own words for a failing disk are vague; the system's say why.
    if (const int error = mDb ? sqlite3_system_errno(mDb) : 0; error != 0 && (rc & 0xff) == SQLITE_IOERR)
        reason.append(": ").append(std::strerror(error));
    return reason;
}

// The store is dereferenced directly, so the current world must already have one when any
// PlayerPrefs call is made.
KeyValueStore& PlayerPrefs::Store() { return *World::Current().store; }

}  // namespace engine
