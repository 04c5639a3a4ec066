/*
 * Exercises the key-value store on real files, judging what was written by opening the same path
 * again with a second store. Changes made by the setters reach the file at Save, so the tests set,
 * save, let the first store go and then read back. The commit count tells a save that wrote from
 * one that had nothing to write, and a spoiled file is expected to be renamed within the same
 * folder while the store carries on empty.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/KeyValueStore.h"
#include "tests/engine/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run side by side out of each other's
        // files.
        folder = fs::temp_directory_path() / ("orvane-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                             "-" + std::to_string(::getpid()));
        // A run that was cut off may have left this folder behind, and its files would be counted
        // as this run's.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.sqlite";
    }
    void TearDown() override { fs::remove_all(folder); }

    // The names of the files in the folder that were set aside.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder, file;
};

}  // namespace

TEST_F(StoreTest, ValuesSurviveAReopenWithTheirTypes) {
    {
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("int", -7);
        store.SetFloat("float", 0.5f);
        store.SetString("text", "合成 {0}\nline");
        store.SetInt("gone", 1);
        ASSERT_TRUE(store.Save());
        // The key was in the file after the first save, so its absence after the reopen shows that
        // a deletion is written too, not just dropped from memory.
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 0.5f);
    EXPECT_EQ(store.GetString("text"), "合成 {0}\nline");
    EXPECT_FALSE(store.HasKey("gone"));
    // A key read as another type gives the fallback.
    EXPECT_EQ(store.GetInt("text", 42), 42);
    EXPECT_EQ(store.GetString("missing", "x"), "x");
}

TEST_F(StoreTest, EachSaveIsOneTransactionAndUnsavedChangesAreLostWithTheProcess) {
    {
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        for (int i = 0; i < 50; ++i) store.SetInt("key" + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
        // Fifty changed keys make one commit, not fifty.
        EXPECT_EQ(store.commits(), 1);
        EXPECT_TRUE(store.Save()) << "nothing changed";
        EXPECT_EQ(store.commits(), 1);
        store.SetInt("key0", 100);
        store.SetInt("key49", 100);
        // The process ends here without a save: the file keeps the last save whole.
    }
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("key0", -1), 0);
    EXPECT_EQ(store.GetInt("key49", -1), 49);
}

// A save that writes back the values already held has nothing to commit; a changed value, a value of
// another type, or a value set again after its key was deleted does.
TEST_F(StoreTest, OnlyKeysWhoseValueChangedAreWritten) {
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    store.SetInt("count", 3);
    store.SetString("name", "planet");
    ASSERT_TRUE(store.Save());
    store.SetInt("count", 3);
    store.SetString("name", "planet");
    EXPECT_FALSE(store.dirty());
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on one store and build on each other: count goes from the integer 3
    // to the integer 4, then to the float 4, so the second case differs from what is held by type
    // alone. Reordering them changes what each one proves.
    const Case cases[] = {
        {"a new value", [&] { store.SetInt("count", 4); }},
        {"another type", [&] { store.SetFloat("count", 4.0f); }},
        {"deleted, then the same value", [&] {
             store.DeleteKey("name");
             store.SetString("name", "planet");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = store.commits();
        c.change();
        EXPECT_TRUE(store.dirty());
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(store.commits(), before + 1);
    }
    store.Close();
    engine::KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(file));
    EXPECT_FLOAT_EQ(reopened.GetFloat("count", -1), 4.0f);
    EXPECT_EQ(reopened.GetString("name"), "planet");
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"not a database", [](const fs::path& f) { std::ofstream(f) << "this is not a database, it is a poem"; }},
        {"cut short", [](const fs::path& f) { fs::resize_file(f, 1500); }},
        {"pages overwritten", [](const fs::path& f) {
             // Opening for both reading and writing keeps the existing content; for writing alone
             // it would empty the file, and this would no longer be damage in the middle.
             std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
             // The junk covers bytes 4112 to 6159 and leaves the start of the file as it was.
             out.seekp(4096 + 16);
             const std::string junk(2048, '\x5a');
             out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
        {"a folder in its place", [](const fs::path& f) {
             fs::remove(f);
             // The inner folder makes this one non-empty, so a plain remove of a single entry
             // could not clear it out of the way.
             fs::create_directories(f / "inside");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test name and so one folder; without a fresh one the files set aside
        // by earlier cases would break the count of one below.
        TearDown();
        SetUp();
        {
            engine::KeyValueStore store;
            ASSERT_TRUE(store.Open(file));
            // 300 values of 40 characters are at least 12000 bytes, so the file is longer than
            // both the cut at 1500 and the overwritten stretch.
            for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
            ASSERT_TRUE(store.Save());
        }
        c.spoil(file);
        LogLines errors;
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        EXPECT_FALSE(store.HasKey("key1"));
        ASSERT_EQ(SetAside().size(), 1u);
        EXPECT_TRUE(errors.Contains("unreadable")) << "the set-aside is logged";
        EXPECT_TRUE(errors.Contains(SetAside().front())) << "with the new name";
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        store.Close();
        // The replacement must be a working file as well: it is closed and read back from the same
        // path.
        ASSERT_TRUE(store.Open(file));
        EXPECT_EQ(store.GetInt("fresh"), 1);
    }
}
