#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// Integers, floats and strings by key, kept in memory and written to an SQLite file by Save(),
// all changes of one save in one transaction: a crash never leaves half a save behind.
class KeyValueStore {
public:
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (or creates) the file and reads every key. A file that is not a readable store is
    // moved aside (its new name is logged) and the store starts empty. False only when no file can be used.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool isOpen() const { return mDb != nullptr; }
    const std::filesystem::path& file() const { return mFile; }

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last save in one transaction. False (and logged) on failure;
    // the changes stay pending for the next save.
    bool Save();
    bool dirty() const { return !mDirty.empty() || mClearAll; }
    // Number of transactions committed (tests).
    int commits() const { return mCommits; }

private:
    using Value = std::variant<int, float, std::string>;
    bool OpenFile();
    bool LoadAll();
    void SetAside(const std::string& reason);

    sqlite3* mDb = nullptr;
    std::filesystem::path mFile;
    std::map<std::string, Value> mValues;
    std::set<std::string> mDirty;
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
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
