// The store on damaged, read-only, locked and full disks: the saved data is never lost and the
// store says what it could not do.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "tests/core/FaultyDisk.h"
#include "tests/support/LogLines.h"

namespace fs = std::filesystem;
using Mode = engine::KeyValueStore::Mode;

namespace {

// Runs statements on a connection of its own; returns the first column of the first row.
std::string Sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string first;
    char* error = nullptr;
    // SQLite calls this once for each row, and returning 0 lets it go on. An SQL NULL arrives as a
    // null pointer and is skipped, and once text is filled later rows leave it alone.
    sqlite3_exec(db, statements.c_str(), [](void* out, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (text.empty() && values[0]) text = values[0];
        return 0;
    }, &first, &error);
    EXPECT_EQ(error, nullptr) << error;
    // The message is allocated by SQLite and has to be released by the caller; null is accepted,
    // so success needs no branch.
    sqlite3_free(error);
    sqlite3_close(db);
    return first;
}

// Reads in binary mode so that two results can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a folder of its own, named after the test and the process id, so that runs side
// by side do not share files. Two members matter to the tests that loop: SetUp and TearDown may be
// called again by hand, and the paths stay the same within one test.
class StoreFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("orvane-store-faults-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(folder); }

    // A store holding the player's progress, closed cleanly.
    void SaveProgress(const fs::path& at) {
        // The store is local, so it is gone before the test goes on. Later checks rely on the
        // score 23710 and on the 11 characters of the board.
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(at));
        store.SetInt("score", 23710);
        store.SetString("board", "3,1,0;4,1,8");
        for (int i = 0; i < 40; ++i) store.SetInt("cell" + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
    }
    // The order is that of the directory iterator, which is unspecified, so a test with several
    // files must not rely on it.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
        return found;
    }

    fs::path folder, file;
};

}  // namespace

// SQLite's quick_check does not compare index entries with the table's rows, while integrity_check
// does. Setting this file aside therefore takes more than a passing quick check.
TEST_F(StoreFaultsTest, ADamagedIndexThatTheQuickCheckMissesIsSetAsideWhole) {
    SaveProgress(file);
    // Two indexes swap their trees: every page is sound, but the key index no longer matches its table.
    Sql(file, "CREATE TABLE decoy(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
              "INSERT INTO decoy VALUES('x', 0, 1), ('y', 0, 2);");
    // SQLite names the index it makes for a PRIMARY KEY sqlite_autoindex_, then the table and a
    // number. The root pages are read first because the update below needs both.
    const std::string ours = Sql(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'");
    const std::string decoy = Sql(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_decoy_1'");
    // The schema table can be updated only with writable_schema on. With root pages 3 and 6, say,
    // the prefs index gets 6 and the decoy gets 3. Both change in one statement, so each page
    // still belongs to exactly one tree and the quick check finds nothing.
    Sql(file, "PRAGMA writable_schema = ON;"
              "UPDATE sqlite_master SET rootpage = CASE name WHEN 'sqlite_autoindex_prefs_1' THEN " + decoy + " ELSE " +
                  ours + " END WHERE name IN ('sqlite_autoindex_prefs_1', 'sqlite_autoindex_decoy_1');");
    ASSERT_EQ(Sql(file, "PRAGMA quick_check"), "ok") << "the damage the quick check cannot see";
    ASSERT_NE(Sql(file, "PRAGMA integrity_check"), "ok");
    // Read before the store opens the file, as the reference for the copy that is set aside.
    const std::string damaged = Bytes(file);

    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.mode(), Mode::ReadWrite);
    ASSERT_EQ(SetAside().size(), 1u);
    EXPECT_EQ(store.setAsideFile(), SetAside().front());
    EXPECT_EQ(Bytes(SetAside().front()), damaged) << "the damaged file is kept as it was";
    EXPECT_TRUE(errors.Contains("moved aside to " + SetAside().front().string()));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save()) << "the fresh store saves";
}

TEST_F(StoreFaultsTest, DamagedFilesSetAsideInTheSameSecondKeepSeparateNames) {
    std::vector<std::string> damaged;
    // Each round damages the same path again. The store of the round before is already destroyed,
    // and the fresh file it left is truncated here.
    for (int round = 0; round < 3; ++round) {
        std::ofstream(file, std::ios::trunc) << "damaged store number " << round;
        damaged.push_back(Bytes(file));
        engine::KeyValueStore store;
        LogLines errors;
        ASSERT_TRUE(store.Open(file));
    }
    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> kept;
    for (const auto& path : aside) kept.push_back(Bytes(path));
    // Directory order is unspecified, so the contents are sorted. The expected list is in order
    // already, as its texts differ only in the last digit: 0, 1, 2.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged) << "no set-aside file overwrote another";
}

TEST_F(StoreFaultsTest, ADamagedFileThatCannotBeMovedAsideIsLeftAloneAndTheGameSavesNothing) {
    // The set-aside name would pass the longest name a folder entry may have, so the rename fails.
    const fs::path longName = folder / (std::string(240, 'p') + ".sqlite");
    std::ofstream(longName) << "damaged, and kept in place";
    LogLines errors;
    engine::KeyValueStore store;
    // Open returns true although nothing can be saved: its result says that the game can play on
    // this store, and mode() says whether it saves.
    ASSERT_TRUE(store.Open(longName));
    EXPECT_EQ(store.mode(), Mode::ReadOnly);
    EXPECT_FALSE(store.problem().empty());
    EXPECT_TRUE(errors.Contains("cannot be moved aside"));
    EXPECT_FALSE(errors.Contains("moved aside to")) << "no claim of a move that did not happen";
    // The change is accepted in memory; it is Save that refuses, and the file must stay as it was.
    store.SetInt("score", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Bytes(longName), "damaged, and kept in place");
}

TEST_F(StoreFaultsTest, AStoreThatCannotBeWrittenIsReadAndKeptAsItIs) {
    SaveProgress(file);
    const std::string before = Bytes(file);
    FaultyDisk disk;
    // Set only after SaveProgress, which needs a disk it can write to.
    disk.Set(FaultyDisk::Fault::ReadOnly);
    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.mode(), Mode::ReadOnly);
    EXPECT_EQ(store.GetInt("score"), 23710) << "the saved game is there to play";
    EXPECT_TRUE(SetAside().empty());
    EXPECT_TRUE(errors.Contains("without saving"));
    EXPECT_FALSE(store.problem().empty());
    store.SetInt("score", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.lastSaveFailed());
    // Closed before the comparison so that anything written on closing would show up as well.
    store.Close();
    EXPECT_EQ(Bytes(file), before);
}

TEST_F(StoreFaultsTest, AStoreLockedByAnotherProgramIsNeitherReadNorTouched) {
    SaveProgress(file);
    const std::string before = Bytes(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // A plain BEGIN takes no lock until the first read or write; BEGIN EXCLUSIVE takes it at once,
    // so the store meets it on opening.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

    LogLines errors;
    engine::KeyValueStore store;
    // Unlike a read-only store, a locked one makes Open fail, and no key is loaded from it.
    EXPECT_FALSE(store.Open(file));
    EXPECT_EQ(store.mode(), Mode::Locked);
    EXPECT_FALSE(store.HasKey("score"));
    EXPECT_TRUE(errors.Contains("locked by another program"));
    EXPECT_TRUE(SetAside().empty()) << "a lock is no damage";
    // In exclusive locking mode the commit does not release the file lock; closing the connection
    // does. Both have to happen before the file is opened again.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Bytes(file), before);
    // The same object can be opened again after a failed Open.
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("score"), 23710);
}

// Each fault strikes a save of a store that opened well: the save fails and says why, the file keeps the
// last save, and the changes are written by the first save after the fault is gone.
TEST_F(StoreFaultsTest, AFailedSaveKeepsTheLastSaveAndTheChangesForTheNext) {
    // One fault and the text it must leave both in problem() and in the log. Calling strike causes
    // the fault; the function it returns ends it.
    struct Case {
        const char* name;
        const char* reason;
        std::function<std::function<void()>()> strike;  // returns what lifts the fault
    };
    FaultyDisk disk;
    // Declared outside the cases because the strike opens this connection and the lift closes it.
    // The lambdas hold references, so it and the disk must outlive them.
    sqlite3* other = nullptr;
    const std::vector<Case> cases = {
        {"a full disk", "the disk is full", [&] {
             disk.Set(FaultyDisk::Fault::Full);
             return std::function<void()>([&] { disk.Set(FaultyDisk::Fault::None); });
         }},
        {"a writer holding the file", "locked by another program", [&] {
             sqlite3_open(file.c_str(), &other);
             // BEGIN IMMEDIATE holds the right to write but still lets others read, which the
             // reread below needs while the fault lasts.
             sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
             return std::function<void()>([&] {
                 sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                 sqlite3_close(other);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, so the store saved under one fault does not reach
        // the next.
        TearDown();
        SetUp();
        SaveProgress(file);
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        // Struck after Open, so the store is already in use and it is the save that meets the
        // fault.
        const auto lift = c.strike();
        LogLines errors;
        store.SetInt("score", 30000);
        store.SetString("board", std::string(20000, 'b'));  // more than the pages the file has
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.lastSaveFailed());
        EXPECT_NE(store.problem().find(c.reason), std::string::npos) << store.problem();
        EXPECT_TRUE(errors.Contains(c.reason));
        EXPECT_EQ(store.GetInt("score"), 30000) << "the game plays on with its changes";
        {
            // A second store sees only what is in the file, while the first still holds 30000 in
            // memory. The old board "3,1,0;4,1,8" has 11 characters, the new one 20000.
            engine::KeyValueStore reread;
            ASSERT_TRUE(reread.Open(file));
            EXPECT_EQ(reread.GetInt("score"), 23710) << "the file keeps the last save";
            EXPECT_EQ(reread.GetString("board").size(), 11u);
        }
        lift();
        // Nothing is set again before this save, so the failed one must have left its changes
        // pending.
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.lastSaveFailed());
        EXPECT_TRUE(store.problem().empty());
        // Closing and opening again makes the next read come from the file and not from memory.
        store.Close();
        ASSERT_TRUE(store.Open(file));
        EXPECT_EQ(store.GetInt("score"), 30000);
    }
}

TEST_F(StoreFaultsTest, AFullDiskBeforeTheFirstSavePlaysWithoutAStore) {
    FaultyDisk disk;
    // The fault is there before the file exists, so the store cannot even be created. The game
    // still gets a store that works in memory.
    disk.Set(FaultyDisk::Fault::Full);
    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.mode(), Mode::ReadOnly);
    EXPECT_TRUE(errors.Contains("without saving"));
    EXPECT_NE(store.problem().find("full"), std::string::npos) << store.problem();
    store.SetInt("score", 10);
    EXPECT_EQ(store.GetInt("score"), 10);
    EXPECT_FALSE(store.Save());
}

TEST_F(StoreFaultsTest, ValuesOfTheWrongTypeAreLoggedAndReadAsTheDefault) {
    SaveProgress(file);
    // The second column is the kind: 0 is an integer, 1 a float, 2 a text. 4294967296 is 2 to the
    // power 32, one more than even an unsigned 32-bit integer holds, and 1e300 is far above a
    // float's limit of about 3.4e38. The row 'fine' is valid: a float may be stored as the integer
    // 3.
    Sql(file, "INSERT INTO prefs VALUES('wide', 0, 4294967296), ('text for a number', 0, 'abc'),"
              "('float for a number', 0, 2.5), ('number for a text', 2, 7), ('nothing', 2, NULL),"
              "('too big a float', 1, 1e300), ('odd kind', 9, 1), ('fine', 1, 3)");
    struct Row {
        const char* key;
        const char* logged;
    };
    const std::vector<Row> rows = {
        {"wide", "holds 4294967296, beyond a 32-bit integer"},
        {"text for a number", "is stored as an integer but holds \"abc\""},
        {"float for a number", "is stored as an integer but holds \"2.5\""},
        {"number for a text", "is stored as a text but holds \"7\""},
        {"nothing", "is stored as a text but holds nothing"},
        {"too big a float", "holds 1e+300, beyond a float"},
        {"odd kind", "has the unknown kind 9"},
    };
    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // A row that was refused counts as absent, so the caller's default of -1 comes back.
        EXPECT_FALSE(store.HasKey(row.key));
        EXPECT_EQ(store.GetInt(row.key, -1), -1);
        // Puts the key in quotes before the message, as in "wide" holds 4294967296, beyond a
        // 32-bit integer.
        EXPECT_TRUE(errors.Contains(std::string("\"") + row.key + "\" " + row.logged));
    }
    EXPECT_EQ(store.GetFloat("fine"), 3.0f) << "an integer is a fine float";
    EXPECT_EQ(store.GetInt("score"), 23710);

    // Taken after the bad rows were logged, so only the two reads of the board can add lines.
    const auto before = errors.lines.size();
    EXPECT_EQ(store.GetInt("board", 4), 4);
    EXPECT_EQ(store.GetInt("board", 4), 4);
    EXPECT_EQ(errors.lines.size(), before + 1) << "a key read as another type is logged once";
    EXPECT_TRUE(errors.Contains("\"board\" holds a text, read as an integer"));
}

TEST_F(StoreFaultsTest, LongValuesAreCutInTheLog) {
    SaveProgress(file);
    // A text under the integer kind is refused and therefore logged, with a value of 100000
    // characters.
    Sql(file, "INSERT INTO prefs VALUES('bad', 0, '" + std::string(100000, 'z') + "')");
    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    // The valid rows log nothing, so the single line is the one about the bad value. It gives the
    // value's length instead of all its text.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_LT(errors.lines.front().size(), 200u);
    EXPECT_TRUE(errors.Contains("(100000 bytes)"));
}

TEST_F(StoreFaultsTest, OpensThatFailAFewTimesAreTriedAgainAndTheGameStillSaves) {
    SaveProgress(file);
    FaultyDisk disk;
    // Two opens fail and the third works. Two lines are expected: one that it tries again and one
    // that it opened at attempt 3, so the second failure adds none.
    disk.FailOpens(2);
    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.mode(), Mode::ReadWrite) << store.problem();
    EXPECT_EQ(store.GetInt("score"), 23710);
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(errors.Contains("cannot be opened (unable to open database file); trying again"));
    EXPECT_TRUE(errors.Contains("opened at attempt 3"));
    store.SetInt("score", 23720);
    EXPECT_TRUE(store.Save());
}

TEST_F(StoreFaultsTest, OpensThatKeepFailingEndInPlayWithoutSaving) {
    SaveProgress(file);
    FaultyDisk disk;
    // The number has to exceed the attempts Open makes, or a late one would succeed.
    disk.FailOpens(1000);
    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.mode(), Mode::ReadOnly);
    // The retry message is expected once, however many attempts fail.
    EXPECT_EQ(errors.Count("key-value store " + file.string() + " cannot be opened (unable to open database file); trying again"), 1);
    EXPECT_TRUE(errors.Contains("without saving"));
}

// Tables of older or hand-made files whose key may repeat: each save would add rows beside the old ones.
TEST_F(StoreFaultsTest, ATableWhoseKeyMayRepeatIsRebuiltWithTheNewestValueOfEachKey) {
    // The first table has no index at all. The second is unique only for key and kind together, so
    // 'score' fits in twice, as kind 0 and as kind 1. The third has an index on the key that is
    // not unique.
    for (const char* table : {"CREATE TABLE prefs(key TEXT, kind INTEGER, value)",
                              "CREATE TABLE prefs(key TEXT, kind INTEGER, value, UNIQUE(key, kind))",
                              "CREATE TABLE prefs(key, kind, value); CREATE INDEX by_key ON prefs(key)"}) {
        SCOPED_TRACE(table);
        // Clears the table of the round before; in the first round there is no file, which is no
        // error.
        fs::remove(file);
        // Five rows share three keys. For 'score' the later 30.5 wins over 10, for 'name' the text
        // wins over 7, and 'lost' stays as a row although it cannot be read.
        Sql(file, std::string(table) + "; INSERT INTO prefs VALUES('score', 0, 10), ('name', 0, 7), ('score', 1, 30.5),"
                                       "('name', 2, 'new'), ('lost', NULL, 1)");
        LogLines errors;
        {
            engine::KeyValueStore store;
            ASSERT_TRUE(store.Open(file));
            EXPECT_EQ(store.mode(), Mode::ReadWrite);
            EXPECT_EQ(store.GetFloat("score"), 30.5f) << "the last row written of a key holds";
            EXPECT_EQ(store.GetString("name"), "new");
            EXPECT_FALSE(store.HasKey("lost")) << "a row without a kind is logged and ignored";
            EXPECT_TRUE(errors.Contains("its table let a key repeat; rebuilt with the newest value of each of 3 keys"));
            // If each save added its two rows, five saves would turn 3 rows into 13; the count
            // below must still be 3.
            for (int save = 1; save <= 5; ++save) {
                store.SetInt("score", save);
                store.SetString("name", "n" + std::to_string(save));
                ASSERT_TRUE(store.Save());
            }
        }
        EXPECT_EQ(Sql(file, "SELECT count(*) FROM prefs"), "3") << "saves replace rows";
        // The rebuilt table must have one unique index. The column name is quoted because UNIQUE
        // is an SQL keyword.
        EXPECT_EQ(Sql(file, "SELECT count(*) FROM pragma_index_list('prefs') WHERE \"unique\" = 1"), "1");
        engine::KeyValueStore again;
        ASSERT_TRUE(again.Open(file));
        // The key held the float 30.5 before, so reading the integer 5 shows that the kind was
        // replaced along with the value.
        EXPECT_EQ(again.GetInt("score"), 5);
        EXPECT_EQ(again.GetString("name"), "n5");
    }
}

TEST_F(StoreFaultsTest, TheGamesOwnTableIsNotRebuilt) {
    SaveProgress(file);
    LogLines errors;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    // A table whose key is already unique must open without a line, or each start would rebuild
    // it.
    EXPECT_TRUE(errors.lines.empty());
}
