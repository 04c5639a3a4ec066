// The monkey on the whole game, headless: a run on a fresh store finds nothing and replays line for line by
// seed, and each kind of fault planted in the middle of a run is reported with the seed and an event number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Monkey.h"
#include "board/BlockTile.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/GameScene.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "tests/support/GameComponents.h"

namespace {

// The replay test spells this seed out in its expected summary, "monkey seed 9", so the two must
// change together.
constexpr std::uint64_t kSeed = 9;
// The event before which a fault is planted: the game is well under way by then.
constexpr int kPlantAt = 25;

// A game is up and shows a board.
bool InGame() { return GameLogic::HasInstance() && GameDrawManager::HasInstance() && GameDrawManager::Instance()->mapList.size() == 25; }

// Usable once InGame() holds: the manager must exist and the index must lie in 0 to 24.
// ExpectFound checks InGame() before it calls a plant, which is why the plants index cells without
// a check of their own.
LevelTile* Cell(int index) { return GameDrawManager::Instance()->mapList[index]; }

// The first cell holding a Common block, or -1.
int CommonCell() {
    // An empty cell has a null info, so the pointer is tested before its type is read.
    for (int i = 0; i < 25; ++i)
        if (const BlockInfo* info = Cell(i)->info(); info && info->mType == BlcokType::Common) return i;
    return -1;
}

// Fresh() sets what the store holds at the start, Monkey() plays a run on it and returns the
// printed text, and ExpectFound() judges that text for a run with a planted fault.
class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        // The test's name and the process id keep test processes running at the same time out of
        // each other's folder, which Fresh() deletes.
        mFolder = std::filesystem::temp_directory_path() /
                  ("orvane-monkey-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        engine::Debug::SetEchoToStderr(false, false);
        Fresh();
    }
    void TearDown() override {
        // The store's file lies in mFolder, so the store is closed before the folder goes.
        engine::PlayerPrefs::Store().Close();
        engine::Application::SetJavaBridge(nullptr);
        std::filesystem::remove_all(mFolder);
    }

    // An empty data folder with its store open, as a first start finds it; a returning player's is past the tutorial.
    void Fresh(bool returning = false) {
        // Closed before its folder is deleted, since a second call within one test finds the store
        // of the previous run still open.
        engine::PlayerPrefs::Store().Close();
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        engine::Application::SetPersistentDataPath(mFolder);
        ASSERT_TRUE(engine::PlayerPrefs::Store().Open(mFolder / "prefs.sqlite"));
        if (!returning) return;
        engine::PlayerPrefs::SetInt(PlayerData::kKeyTutorials, 1);
        engine::PlayerPrefs::Save();
    }

    // Runs the monkey and gives what it printed; status gets its exit status. beforeEvent runs before every
    // event with the event's number.
    std::string Monkey(std::uint64_t events, std::function<void(int)> beforeEvent = nullptr, int* status = nullptr) {
        MonkeyOptions options;
        options.events = events;
        options.seed = kSeed;
        int event = 0;
        // The monkey's question whether to stop doubles as the way into the run: each call raises
        // the count, so the first plant call gets 1, and the answer false lets the run go on. The
        // lambda holds references to locals, which is fine because RunMonkey returns before they
        // go.
        options.interrupted = [&] {
            if (beforeEvent) beforeEvent(++event);
            return false;
        };
        std::FILE* out = std::tmpfile();
        const int result = RunMonkey(options, out);
        if (status) *status = result;
        std::string text;
        // After writing, the file position is at the end, and C requires a repositioning between
        // writing to a stream and reading from it.
        std::rewind(out);
        // c is an int so that EOF stays distinct from a byte of value 255.
        for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
        std::fclose(out);
        return text;
    }

    // Plants a fault before every event from kPlantAt on and expects the monkey to report it.
    void ExpectFound(const std::function<void(int)>& plant, const std::string& report) {
        int status = 0;
        // 25 + 40 gives 65 events, so the monkey has events 25 to 65 in which to notice the fault.
        // A plant that acts at event 25 alone gets no second chance if InGame() is false at that
        // moment.
        const std::string out = Monkey(kPlantAt + 40, [&](int event) {
            if (event >= kPlantAt && InGame()) plant(event);
        }, &status);
        EXPECT_EQ(status, 1) << out;
        const std::string line = "violation: seed " + std::to_string(kSeed) + " event ";
        const std::size_t at = out.find(report);
        ASSERT_NE(at, std::string::npos) << out;
        // If the report is on the first line, rfind gives npos and adding 1 wraps to 0, the start
        // of the text.
        const std::size_t start = out.rfind('\n', at) + 1;
        ASSERT_EQ(out.compare(start, line.size(), line), 0) << out.substr(start, at - start);
        // stoi stops at the first character after the digits. A number below 25 would mean that
        // the report came before anything was planted.
        EXPECT_GE(std::stoi(out.substr(start + line.size())), kPlantAt) << out;
    }

    std::filesystem::path mFolder;
};

TEST_F(MonkeyTest, ARunOnTheGameFindsNothingAndReplaysLineForLineBySeed) {
    int status = -1;
    const std::string first = Monkey(400, nullptr, &status);
    EXPECT_EQ(status, 0) << first;
    EXPECT_EQ(first.find("violation:"), std::string::npos) << first;
    EXPECT_NE(first.find("summary: monkey seed 9: events 400 "), std::string::npos) << first;
    EXPECT_NE(first.find(" violations 0\n"), std::string::npos) << first;
    // The first run leaves its progress in the store, so the replay needs an empty one again to
    // start from the same state.
    Fresh();
    EXPECT_EQ(Monkey(400), first);
}

TEST_F(MonkeyTest, FaultsPlantedInARunAreReportedWithTheSeedAndTheEvent) {
    struct Case {
        const char* name;
        std::function<void(int)> plant;
        const char* report;
    };
    const Case cases[] = {
        {"a link bit off the board's edge",
         [](int) {
             // Cell 4 is the last cell of the first row of five, so a link pointing off the board
             // there can have no partner.
             auto info = std::make_shared<BlockInfo>();
             info->mLevel = 1;
             info->mType = BlcokType::Common;
             info->mDir = 8;
             // Put back when play has removed or changed it; while the bit is still there, the
             // cell is left alone.
             if (!Cell(4)->info() || Cell(4)->info()->mDir != 8) Cell(4)->SetBlockInfo(info, false);
         },
         "link bits 8 of cell 4 have no partner"},
        {"a number drawn for another level",
         [](int) {
             const int cell = CommonCell();
             if (cell < 0) return;
             const auto& numbers = GameData::Instance()->SprNumber;
             const int level = Cell(cell)->info()->mLevel;
             // The remainder keeps the index within the list: with 10 sprites, level 3 would take
             // index 3 and level 10 index 0.
             Cell(cell)->mBlockTile->ImgLevel->sprite = numbers[level % numbers.size()];
         },
         "its block shows another level's number"},
        {"an error line", [](int event) { if (event == kPlantAt) engine::Debug::LogError("planted fault"); },
         "error logged: planted fault"},
        {"a stray panel over the board",
         [](int) {
             // The panel is created once, and later events find it by its path. The same path
             // appears in the expected report.
             if (engine::GameObject::Find("/UIRoot/TopCanvas/Planted")) return;
             engine::GameObject* panel = engine::GameObject::Create("Planted", engine::GameObject::Find("/UIRoot/TopCanvas"));
             panel->SetSize({1080, 1920});
             panel->AddComponent<engine::Image>()->raycastTarget = true;
         },
         "the board is covered at cell 0 (/UIRoot/TopCanvas/Planted)"},
        {"input that never comes back", [](int) { GameLogic::Instance()->ChangeInputState(false); },
         "input stays off though the game goes on"},
        {"a falling score",
         [](int event) {
             PlayerData* profile = PlayerData::Instance();
             // Raising the score by 1000 first leaves room for the drop: from 120 it goes to 1120,
             // and one event later to 620 if nothing was scored in between.
             if (event == kPlantAt) profile->SetmScore(profile->mScore() + 1000);
             if (event == kPlantAt + 1) profile->SetmScore(profile->mScore() - 500);
         },
         "the score dropped from"},
        {"a block put on the board and taken off again, without a save",
         [](int) {
             // Static because the cell must be remembered from one event to the next: one call
             // puts the block down, and a later one takes it off.
             static int planted = -1;
             if (!GameLogic::Instance()->isCanInput()) return;
             // Level 9 marks the planted block. If play has moved or replaced it, the cell no
             // longer matches and a new block is planted instead.
             if (planted >= 0 && Cell(planted)->info() && Cell(planted)->info()->mLevel == 9) {
                 Cell(planted)->SetBlockInfo(nullptr, false);
                 return;
             }
             auto info = std::make_shared<BlockInfo>();
             info->mLevel = 9;
             info->mType = BlcokType::Common;
             for (int i = 0; i < 25; ++i)
                 if (!Cell(i)->info()) {
                     planted = i;
                     return Cell(i)->SetBlockInfo(info, false);
                 }
         },
         "the player's turn is on but the store's file holds another board"},
        {"an exception out of a frame",
         [](int event) {
             // Static so that the subscription outlasts this call, and so that the handler can
             // reach it without a capture.
             static Subscription thrower;
             if (event == kPlantAt)
                 thrower = GameBlockOperation::eventOperationMoveEnd().Add([](int) {
                     // Unsubscribing before the throw makes the fault happen once.
                     thrower.Reset();
                     throw std::runtime_error("planted fault");
                 });
         },
         "an exception left the frame loop: planted fault"},
        {"a sequence that never ends", [](int event) { if (event == kPlantAt) ++GameDrawManager::OnAnimation(); },
         "the game did not settle within 60 s (OnAnimation 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new store past the tutorial, so nothing saved under the previous fault
        // carries over.
        Fresh(true);
        // A failed ASSERT inside ExpectFound leaves that function alone, so the remaining cases
        // still run, and the trace names the one that failed.
        ExpectFound(c.plant, c.report);
    }
}

TEST_F(MonkeyTest, ABoardTheSaveDidNotWriteIsFoundWhenTheGameStartsAgain) {
    Fresh(true);
    // Declared outside the hook so that the subscription is still held when the save at quit
    // comes, after the call for event 25 has returned.
    Subscription corrupt;
    ExpectFound(
        [&](int event) {
            // Subscribing and quitting happen once; after the restart the hook does nothing more.
            if (event != kPlantAt) return;
            // After the board's own save, so the file holds another board than the one on screen.
            corrupt = PlayerData::Instance()->SaveDataMsg.Add([] { engine::PlayerPrefs::SetString("Map_EndlessGame_index0", "7,1,0"); });
            engine::Application::Quit();
        },
        "the store reloads another board than the one at quit: cell 0");
}

}  // namespace
