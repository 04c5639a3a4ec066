#include "engine/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>

#include "engine/Log.h"

namespace engine {
namespace {

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        Debug::LogError(std::string("key-value store: ") + (error ? error : sqlite3_errstr(rc)));
        sqlite3_free(error);
        return false;
    }
    return true;
}

}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

void KeyValueStore::Close() {
    if (mDb) sqlite3_close(mDb);
    mDb = nullptr;
}

bool KeyValueStore::Open(const std::filesystem::path& file) {
    Close();
    mFile = file;
    mValues.clear();
    mDirty.clear();
    mClearAll = false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (OpenFile() && LoadAll()) return true;
    // Unreadable: keep the old file for inspection and start afresh.
    SetAside(mDb ? sqlite3_errmsg(mDb) : "cannot open");
    Close();
    mValues.clear();
    return OpenFile() && LoadAll();
}

bool KeyValueStore::OpenFile() {
    if (sqlite3_open_v2(mFile.string().c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_busy_timeout(mDb, 2000);
    return true;
}

bool KeyValueStore::LoadAll() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(mDb, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    const bool stepped = sqlite3_step(check) == SQLITE_ROW;
    const std::string verdict = stepped ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    sqlite3_finalize(check);
    if (verdict != "ok") return false;
    if (!Exec(mDb, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"))
        return false;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(mDb, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!key) continue;
        switch (sqlite3_column_int(select, 1)) {
            case 0: mValues[key] = sqlite3_column_int(select, 2); break;
            case 1: mValues[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                mValues[key] = std::string(text ? text : "");
            }
        }
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

void KeyValueStore::SetAside(const std::string& reason) {
    Close();
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = mFile;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(mFile, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = mFile;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::filesystem::rename(side, sideAside, ec);
    }
    Debug::LogError("key-value store " + mFile.string() + " is unreadable (" + reason + "); moved aside to " +
                    aside.string() + " and starting fresh");
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

bool KeyValueStore::HasKey(const std::string& key) const { return mValues.count(key) > 0; }

void KeyValueStore::SetInt(const std::string& key, int value) {
    mValues[key] = value;
    mDirty.insert(key);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    mValues[key] = value;
    mDirty.insert(key);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    mValues[key] = value;
    mDirty.insert(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    mValues.erase(key);
    mDirty.insert(key);
}

void KeyValueStore::DeleteAll() {
    mValues.clear();
    mDirty.clear();
    mClearAll = true;
}

bool KeyValueStore::Save() {
    if (!dirty()) return true;
    if (!mDb) {
        Debug::LogError("key-value store: not open, nothing saved");
        return false;
    }
    if (!Exec(mDb, "BEGIN IMMEDIATE")) return false;
    bool ok = !mClearAll || Exec(mDb, "DELETE FROM prefs");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    ok = ok && sqlite3_prepare_v2(mDb, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &upsert, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(mDb, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = mDirty.begin(); ok && it != mDirty.end(); ++it) {
        const std::string& key = *it;
        auto found = mValues.find(key);
        sqlite3_stmt* statement = found == mValues.end() ? remove : upsert;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (found != mValues.end()) {
            const auto& value = found->second;
            sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
            if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *i);
            else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *f);
            else sqlite3_bind_text(statement, 3, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
    }
    if (!ok && mDb) Debug::LogError(std::string("key-value store: save failed: ") + sqlite3_errmsg(mDb));
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (!ok || !Exec(mDb, "COMMIT")) {
        Exec(mDb, "ROLLBACK");
        return false;
    }
    mDirty.clear();
    mClearAll = false;
    ++mCommits;
    return true;
}

KeyValueStore& PlayerPrefs::Store() {
    static KeyValueStore store;
    return store;
}

}  // namespace engine
