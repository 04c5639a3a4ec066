// storedump FILE [KEY...]: prints SQLite's integrity verdict of a store ("integrity: ok"), then each
// key with its kind and value, tab-separated and in key order (only the KEYs named, when some are).
// The file is opened read-only and never changed. Exits 0 for a sound store (one without its table yet holds
// no key), 1 for a damaged one and 2 for a file that cannot be read.
#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace {

// A file URI that reads the file as it stands, without its locks or side files.
std::string ImmutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? text : "NULL";
}

sqlite3* OpenReadOnly(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
        return db;
    sqlite3_close(db);
    // A read-only folder or a full disk may not take the shared-memory side file.
    if (sqlite3_open_v2(ImmutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
        return db;
    std::fprintf(stderr, "storedump: %s: %s\n", path.c_str(), db ? sqlite3_errmsg(db) : "cannot be opened");
    sqlite3_close(db);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: storedump FILE [KEY...]\n");
        return 2;
    }
    sqlite3* db = OpenReadOnly(argv[1]);
    if (!db) return 2;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    const bool stepped = sqlite3_step(statement) == SQLITE_ROW;
    const std::string verdict = stepped ? Column(statement, 0) : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    std::printf("integrity: %s\n", verdict.c_str());
    if (verdict != "ok") {
        sqlite3_close(db);
        return 1;
    }
    // A start killed before its first write leaves a file without the table: a store that holds no key yet.
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &statement, nullptr);
    const bool hasTable = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) > 0;
    sqlite3_finalize(statement);
    if (!hasTable) {
        sqlite3_close(db);
        return 0;
    }
    std::string sql = "SELECT key, kind, value FROM prefs";
    if (argc > 2) {
        sql += " WHERE key IN (?";
        for (int i = 3; i < argc; ++i) sql += ", ?";
        sql += ")";
    }
    sql += " ORDER BY key";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "storedump: %s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_close(db);
        return 2;
    }
    for (int i = 2; i < argc; ++i) sqlite3_bind_text(statement, i - 1, argv[i], -1, SQLITE_STATIC);
    while (sqlite3_step(statement) == SQLITE_ROW)
        std::printf("%s\t%s\t%s\n", Column(statement, 0).c_str(), Column(statement, 1).c_str(), Column(statement, 2).c_str());
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return 0;
}
