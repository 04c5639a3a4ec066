#pragma once
#include <filesystem>
#include <set>
#include <unordered_map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Integers, floats and strings by key, kept in memory and written to an SQLite file by Save(),
// all changes of one save in one transaction: a crash never leaves half a save behind.
class KeyValueStore {
public:
    // Whether saves reach the file.
    enum class Mode {
        Closed,
        // Read and saved.
        ReadWrite,
        // Read (when it could be) but never written: a read-only file or folder, a full disk, a
        // damaged file that could not be moved aside. The game plays without saving.
        ReadOnly,
        // Another program holds the file; nothing was read and nothing may be written.
        Locked,
    };

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (or creates) the file and reads every key, after SQLite's full integrity check. Only a
    // damaged file is moved aside (under a name of its own, logged) for a fresh store; a file that
    // cannot be written is read and kept as it is. False only when the file is locked by another program.
    bool Open(const std::filesystem::path& file);
    void Close();
    Mode mode() const { return mMode; }
    const std::filesystem::path& file() const { return mFile; }
    // Why saves do not reach the file: the reason of a read-only or locked store, or of the last
    // failed save (cleared by the next good one). Empty while all is well.
    const std::string& problem() const { return mProblem; }
    // True when the last save did not reach the file.
    bool lastSaveFailed() const { return mLastSaveFailed; }
    // Where Open moved a damaged file, or empty.
    const std::filesystem::path& setAsideFile() const { return mSetAside; }

    // Reads of a key that holds another type give the fallback; the first such read of a key is logged.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const;
    // Whether the key holds an integer.
    bool HasInt(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last save in one transaction. False on failure (logged once per
    // save, and said in problem()): the file keeps the last save and the changes stay pending for the next.
    // A read-only store saves nothing and says nothing more than it did at Open.
    bool Save();
    bool dirty() const { return !mDirty.empty() || mClearAll; }
    // Number of transactions committed (tests).
    int commits() const { return mCommits; }

private:
    using Value = std::variant<int, float, std::string>;
    // What stopped an attempt to read the file.
    struct Failure {
        enum class Kind { None, Locked, Unwritable, Damaged } kind = Kind::None;
        std::string reason;
        // A read-only file or folder stays so: trying again would only delay the start.
        bool lasting = false;
    };
    // Read(true), tried again a few times after a failure that may pass.
    Failure ReadRetrying();
    Failure Read(bool writable);
    Failure Connect(bool writable);
    Failure Check();
    Failure LoadAll();
    Failure Fail(int rc) const;
    // Whether the table has a unique index on the key alone, as a save's INSERT OR REPLACE needs.
    bool KeysAreUnique();
    // Rebuilds a table whose keys may repeat, keeping the newest row of each key; an SQLite result code.
    int MakeKeysUnique();
    void Put(const std::string& key, Value value);
    int WriteChanges();
    // The statements of a save are prepared on their first use and kept with the connection.
    int Ready(sqlite3_stmt*& statement, const char* sql);
    int Run(sqlite3_stmt*& statement, const char* sql);
    void Disconnect();
    std::string Describe(int rc) const;
    std::string Reason(int rc) const;
    bool SetAside(const std::string& reason);
    void PlayWithoutSaving(const std::string& reason);
    void ReportMismatch(const std::string& key, const Value& held, const char* wanted) const;

    sqlite3* mDb = nullptr;
    sqlite3_stmt* mBegin = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mRemove = nullptr;
    sqlite3_stmt* mCommit = nullptr;
    std::filesystem::path mFile;
    std::filesystem::path mSetAside;
    Mode mMode = Mode::Closed;
    std::string mProblem;
    bool mLastSaveFailed = false;
    std::unordered_map<std::string, Value> mValues;
    std::set<std::string> mDirty;
    mutable std::set<std::string> mReported;
    bool mClearAll = false;
    int mCommits = 0;
};

// The game's store, as the engine offers it: one per run, in the data folder.
class PlayerPrefs {
public:
    static KeyValueStore& Store();
    static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0) { return Store().GetFloat(key, fallback); }
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Store().GetString(key, fallback);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static bool HasInt(const std::string& key) { return Store().HasInt(key); }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
