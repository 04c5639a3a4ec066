// A whole game, and every dialog on the way, played with keys alone: key events go into the frame loop
// as the window's back end sends them, and no pointer event is ever sent.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <string>

#include "app/BotScreens.h"
#include "app/BotSearch.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "game/GameScene.h"
#include "core/PlayerData.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "platform/DesktopJavaBridge.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/KeyboardPlay.h"
#include "ui/TutorialsUI/TutorialsUI.h"
#include "ui/UIManager.h"

namespace {

using engine::KeyCode;

class KeyboardGameTest : public CoreTest {
protected:
    static constexpr int kSettle = 3000;

    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
        std::ofstream(folder / "sdk-settings.json") << R"({"rewardVideo": {"seconds": 0}, "interstitialVideo": {"seconds": 0}})";
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(folder));
        // The clock steps a frame at a time, as a window's does, so that offers wait while keys are typed.
        backend->SetStep(1.0 / 60.0);
        GameScene::Build({});
        Frames(60);
    }

    static KeyboardPlay* keys() { return engine::GameObject::Find("Main")->GetComponent<KeyboardPlay>(); }
    static GameDrawManager* board() { return GameDrawManager::Instance(); }

    // A key down in one frame and up in the next, then a frame to answer it.
    void Type(KeyCode key) {
        backend->Key(key);
        Frames(3);
    }

    // Tabs until the button is chosen, then Enter; false when Tab never reaches it.
    bool PressWithKeys(engine::GameObject* button) {
        if (!button) return false;
        for (int i = 0; i < 40; ++i) {
            if (keys()->focused() == button) {
                Type(KeyCode::Return);
                return true;
            }
            Type(KeyCode::Tab);
        }
        std::string seen;
        for (int i = 0; i < 6; ++i) {
            seen += (keys()->focused() ? keys()->focused()->Path() : std::string("board")) + "; ";
            Type(KeyCode::Tab);
        }
        const engine::Vec3 c = button->position();
        engine::Graphic* hit = engine::EventSystem::Instance().Raycast({c.x, c.y});
        seen += " hit at its centre: " + (hit ? hit->gameObject()->Path() : std::string("nothing"));
        seen += " size " + std::to_string(button->size().x) + "x" + std::to_string(button->size().y) + " at " + std::to_string(c.x) + "," + std::to_string(c.y);
        ADD_FAILURE() << "Tab does not reach " << button->Path() << ", it goes over " << seen;
        return false;
    }

    // A click at the button's centre would press it.
    static bool InReach(engine::GameObject* button) {
        if (!button) return false;
        const engine::Vec3 c = button->position();
        engine::Graphic* hit = engine::EventSystem::Instance().Raycast({c.x, c.y});
        for (engine::GameObject* object = hit ? hit->gameObject() : nullptr; object; object = object->parent())
            if (object->GetComponent<engine::Button>()) return object == button;
        return false;
    }

    // Arrows until the cursor is on the cell (Tab back to the board first when a button is chosen).
    void CursorTo(int cell) {
        for (int i = 0; i < 10 && keys()->focused(); ++i) Type(KeyCode::Tab);
        ASSERT_EQ(keys()->focused(), nullptr) << "the board is in reach";
        for (int i = 0; i < 12 && keys()->cursor() != cell; ++i) {
            const int x = keys()->cursor() % 5, y = keys()->cursor() / 5;
            Type(x < cell % 5 ? KeyCode::Right : x > cell % 5 ? KeyCode::Left : y < cell / 5 ? KeyCode::Down : KeyCode::Up);
        }
        ASSERT_EQ(keys()->cursor(), cell);
    }

    void Move(int from, int to) {
        CursorTo(from);
        Type(KeyCode::Space);
        ASSERT_TRUE(keys()->holding()) << "the block of cell " << from << " is lifted";
        CursorTo(to);
        Type(KeyCode::Return);
    }

    void TapCell(int cell) {
        CursorTo(cell);
        Type(KeyCode::Return);
    }

    bool Quiet() const {
        const GameBlockOperation* drag = GameBlockOperation::Instance();
        return GameDrawManager::OnAnimation() == 0 && !drag->IsAnimation && !drag->levelTileMove && !botscreens::VideoPlaying() &&
               !botscreens::PropVideoAwaited() && !botscreens::ReviveAwaited();
    }
    bool BoardTurn() const {
        return Quiet() && GameLogic::Instance()->isCanInput() && board()->CanInput() && !EndlessGameUI::IsUsingProp() &&
               !botscreens::InterstitialShown() && !botscreens::Showing("GameOverUI") && !botscreens::Showing("GetPropUI");
    }
    void Settle() {
        for (int i = 0; i < kSettle && !Quiet(); ++i) Frames(1);
        Frames(20);
    }

    // Opens a dialog with a button of the HUD and closes it with one of its own, by keys.
    void Dialog(const char* opener, const char* screen, const char* closer) {
        Dialog(botscreens::Shown("EndlessGameUI", opener), screen, closer);
    }
    void Dialog(engine::GameObject* opener, const char* screen, const char* closer) {
        ASSERT_TRUE(opener) << "the button that opens " << screen;
        ASSERT_TRUE(PressWithKeys(opener)) << opener->Path();
        Settle();
        ASSERT_TRUE(botscreens::Showing(screen)) << screen << " opened";
        ASSERT_TRUE(PressWithKeys(botscreens::Shown(screen, closer))) << screen << ": " << closer;
        Settle();
        EXPECT_FALSE(botscreens::Showing(screen)) << screen << " closed";
        answered.insert(screen);
    }

    BotSearch::Board ReadBoard() const {
        BotSearch::Board scratch;
        for (int i = 0; i < 25; ++i)
            if (const BlockInfo* info = board()->mapList[i]->info()) scratch[i] = *info;
        return scratch;
    }

    std::set<std::string> answered;
};

TEST_F(KeyboardGameTest, AWholeGameAndEveryDialogArePlayedWithKeysAlone) {
    // The first game's tutorial: its hand's cells, then any key on its last page.
    for (int step = 0; step < 20 && PlayerData::Instance()->mIsNewTutorials(); ++step) {
        Settle();
        if (TutorialsUI::CurPutDownPoint() >= 0) Move(TutorialsUI::CurPutDownPoint(), TutorialsUI::CurPutUpPoint());
        else if (TutorialsUI::CurPutClickedPoint() >= 0) TapCell(TutorialsUI::CurPutClickedPoint());
        else Type(KeyCode::Return);
    }
    Settle();
    ASSERT_FALSE(PlayerData::Instance()->mIsNewTutorials()) << "the tutorial was finished with keys";
    ASSERT_FALSE(UIManager::Instance()->IsTheUIShowing(TutorialsUI::NAME));

    // The HUD's dialogs, and the back key's question, answered No.
    Dialog("TopRight/Setting", "GameSettingUI", "Root/close");
    if (botscreens::Shown("EndlessGameUI", "TopRight/Rate")) Dialog("TopRight/Rate", "RateUI", "Root/btn_nexttip");
    Dialog(engine::GameObject::Find("AgeTip"), "AgeTipUI", "content/BtnClose");
    Type(KeyCode::Escape);
    Settle();
    ASSERT_TRUE(botscreens::Showing("HintMessageBoxUI")) << "Escape asks whether to quit";
    ASSERT_TRUE(PressWithKeys(botscreens::Shown("HintMessageBoxUI", "Root/Cancel")));
    Settle();
    EXPECT_FALSE(botscreens::Showing("HintMessageBoxUI"));
    EXPECT_FALSE(engine::Application::quitRequested());
    answered.insert("HintMessageBoxUI");

    // Escape puts a lifted piece back, and does not ask to quit.
    const int held = [&] {
        for (int i = 0; i < 25; ++i)
            if (const BlockInfo* info = board()->mapList[i]->info(); info && info->mType == BlcokType::Common) return i;
        return -1;
    }();
    ASSERT_GE(held, 0);
    CursorTo(held);
    Type(KeyCode::Space);
    ASSERT_TRUE(keys()->holding());
    Type(KeyCode::Escape);
    Settle();
    EXPECT_FALSE(keys()->holding());
    EXPECT_FALSE(botscreens::Showing("HintMessageBoxUI"));

    // The game to its end: the moves of the casual bot's choice, with the props it owns, by keys; the
    // revive offer taken once, then Play.
    const BotSearch search(GameData::Instance()->BombCirLevel, GameData::Instance()->BombVerHorCount);
    BotSearch::Random random(3);
    const int playsBefore = PlayerData::Instance()->GamePlayCount();
    bool usedProp = false;
    int moves = 0;
    for (int turn = 0; turn < 2000 && !answered.count("GameOverUI:Play"); ++turn) {
        Settle();
        if (botscreens::InterstitialShown()) {
            ASSERT_TRUE(PressWithKeys(botscreens::InterstitialClose())) << "the interstitial's close button";
            answered.insert("interstitial");
        } else if (botscreens::Showing("GetPropUI")) {
            ASSERT_TRUE(PressWithKeys(botscreens::RewardClose()));
            answered.insert("GetPropUI");
        } else if (botscreens::Showing("GameOverUI")) {
            // Each button answers once it is uncovered.
            if (engine::GameObject* revive = botscreens::ContinueButton()) {
                if (!InReach(revive)) continue;
                ASSERT_TRUE(PressWithKeys(revive));
                answered.insert("GameOverUI:Continue");
            } else if (engine::GameObject* play = botscreens::PlayButton(); InReach(play)) {
                ASSERT_TRUE(PressWithKeys(play));
                answered.insert("GameOverUI:Play");
            }
        } else if (BoardTurn()) {
            std::array<int, 2> props{};
            for (GamePropType type : {GamePropType::Number, GamePropType::Direction})
                props[static_cast<int>(type)] = botscreens::PropButton(type) ? GameLogic::Instance()->mGameProp.GetPropNum(type) : 0;
            const BotSearch::Action action = search.Choose(BotStrength::Casual, ReadBoard(), GameLogic::Instance()->mCombCount(), props, random);
            switch (action.kind) {
                case BotSearch::Action::Kind::Move:
                    Move(action.cell, action.target);
                    ++moves;
                    break;
                case BotSearch::Action::Kind::Tap: TapCell(action.cell); break;
                case BotSearch::Action::Kind::Prop:
                    ASSERT_TRUE(PressWithKeys(botscreens::PropButton(action.prop)));
                    ASSERT_TRUE(EndlessGameUI::IsUsingProp()) << "the prop's button chose it";
                    TapCell(action.cell);
                    usedProp = true;
                    break;
                case BotSearch::Action::Kind::None: FAIL() << "no action left, yet the game is not over";
            }
        }
    }
    // Play is followed by an interstitial, closed with keys too.
    Settle();
    for (int i = 0; i < kSettle && !botscreens::InterstitialClose(); ++i) Frames(1);
    if (botscreens::InterstitialShown()) {
        EXPECT_TRUE(PressWithKeys(botscreens::InterstitialClose()));
        Settle();
        EXPECT_FALSE(botscreens::InterstitialShown());
        answered.insert("interstitial");
    }
    EXPECT_TRUE(answered.count("GameOverUI:Continue")) << "the revive offer was taken";
    ASSERT_TRUE(answered.count("GameOverUI:Play")) << "the game was played to its end";
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), playsBefore + 1) << "a new game began with Play";
    EXPECT_TRUE(usedProp) << "a prop was used with keys";
    EXPECT_GT(moves, 30) << "a whole game of moves";
    for (const char* dialog : {"GameSettingUI", "RateUI", "AgeTipUI", "HintMessageBoxUI", "GetPropUI", "interstitial"}) EXPECT_TRUE(answered.count(dialog)) << dialog;
}

}  // namespace
