// The toasts that tell a player the game is not being kept: on a read-only store, after a damaged store was
// set aside, and when a save fails during play.
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "tests/core/FaultyDisk.h"
#include "tests/support/GameFixture.h"
#include "engine/Text.h"
#include "ui/GameLanguage.h"
#include "ui/HintUI/HintItem.h"
#include "ui/HintUI/HintUI.h"
#include "ui/UIManager.h"

namespace {

class SaveNoticeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        TutorialDone();
    }
    // The texts of the toast lines on screen.
    static std::vector<std::string> OnScreen() {
        std::vector<std::string> texts;
        if (auto* hints = UIManager::Instance()->Screen<HintUI>("HintUI"))
            for (const HintItem* line : hints->hintItems()) texts.push_back(line->Txt_info->text);
        return texts;
    }
    // The texts of the toasts asked for since the watch began.
    static std::vector<std::string> Told(const Notifications& watch) {
        std::vector<std::string> texts;
        for (const auto& [id, content] : watch.received)
            if (const auto* text = std::any_cast<std::string>(&content.at(0))) texts.push_back(*text);
        return texts;
    }
    // A save at the next pause, as the application makes when it goes to the background.
    void PauseAndResume() {
        for (auto type : {engine::InputEvent::Type::Pause, engine::InputEvent::Type::Resume}) {
            engine::InputEvent event{};
            event.type = type;
            backend->Push(event);
            Frames(1);
        }
    }
    // Reopens the store, then runs the game's start as the application does.
    void LaunchAfter(const std::function<void()>& onClosedStore) {
        engine::PlayerPrefs::Store().Close();
        onClosedStore();
        ASSERT_TRUE(engine::PlayerPrefs::Store().Open(storeFile()));
        Launch();
    }
};

}  // namespace

TEST_F(SaveNoticeTest, AStoreThatCannotSaveIsToldOnceAtStart) {
    FaultyDisk disk;
    LaunchAfter([&] { disk.Set(FaultyDisk::Fault::ReadOnly); });
    ASSERT_EQ(engine::PlayerPrefs::Store().mode(), engine::KeyValueStore::Mode::ReadOnly);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{GameLanguage::Text(210)});
    Notifications watch{{MessageID::UI_GAME_SHOW_HINT}};
    PauseAndResume();
    PauseAndResume();
    EXPECT_TRUE(Told(watch).empty()) << "every save fails alike: told once";
}

TEST_F(SaveNoticeTest, ADamagedStoreSetAsideIsTold) {
    LaunchAfter([&] { std::ofstream(storeFile(), std::ios::trunc) << "no database at all, only text"; });
    ASSERT_FALSE(engine::PlayerPrefs::Store().setAsideFile().empty());
    EXPECT_EQ(OnScreen(), std::vector<std::string>{GameLanguage::Text(211)});
}

TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceUntilASaveGetsThroughAgain) {
    Launch();
    EXPECT_TRUE(OnScreen().empty()) << "a sound store says nothing";
    Notifications watch{{MessageID::UI_GAME_SHOW_HINT}};
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    const auto lock = [&] { ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); };
    const auto unlock = [&] { sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr); };

    lock();
    PlayerData::Instance()->OnSetScore(100);
    PauseAndResume();
    PlayerData::Instance()->OnSetScore(200);
    PauseAndResume();
    EXPECT_EQ(Told(watch).size(), 1u) << "the second failure in a row is not told again";
    unlock();
    PauseAndResume();
    EXPECT_EQ(Told(watch).size(), 1u) << "the good save says nothing";
    lock();
    PlayerData::Instance()->OnSetScore(300);
    PauseAndResume();
    unlock();
    sqlite3_close(other);
    EXPECT_EQ(Told(watch), (std::vector<std::string>{GameLanguage::Text(212), GameLanguage::Text(212)}));
}
