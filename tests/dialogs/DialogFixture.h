// The whole game headless with an SDK stand-in the test scripts: its switches and readiness, the videos it
// was asked for (finished or failed when the test says), and every call it received. The screens are
// pressed through the real pointer path.
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/InlandSdkTools.h"
#include "tests/rules/GameHarness.h"
#include "ui/UIManager.h"

// The game-over screen and its buttons, by their paths in its template.
namespace gameover {
constexpr const char* kScreen = "GameOverUI";
constexpr const char* kContinue = "Root/continue";
constexpr const char* kSkip = "Root/Skip";
constexpr const char* kPlay = "Root/GridPlay/play";
constexpr const char* kPlayAd = "Root/GridPlay/playAd";
}  // namespace gameover

// Answers the SDK calls from switches the test sets and keeps the rewarded videos it was asked to show.
class ScriptedBridge : public engine::JavaBridge {
public:
    std::map<std::string, bool> answers{{"includeAD", true},  {"isReadyRewardVideo", true}, {"isReadyNative", false},
                                        {"copyContent", true}, {"skipQQChat", false},        {"showMarket", true}};
    std::map<std::string, bool> states{{"incentive_ad_2", true}, {"share", true}, {"qqgroup", true}};
    // Every call as "method(arg, ...)".
    std::vector<std::string> calls;
    // Placements of the videos asked for and not finished yet.
    std::vector<std::string> videos;

    std::string Call(const std::string& method, const std::vector<std::string>& args) override {
        std::string line = method + "(";
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
        calls.push_back(line + ")");
        if (method == "loadAndShowRewardVideoAD") videos.push_back(args.empty() ? std::string() : args.front());
        if (method == "showState") return !args.empty() && states[args.front()] ? "true" : "false";
        const auto it = answers.find(method);
        return it != answers.end() && it->second ? "true" : "";
    }
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& line : calls) count += line == call ? 1 : 0;
        return count;
    }
};

// Counts the screens' notifications to the HUD and keeps the hints shown.
class ScreenEvents : public IObserver {
public:
    int settled = 0;
    int gameStarts = 0;
    std::vector<std::string> hints;

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::UI_GAME_SENDSCORE, MessageID::UI_GAME_PLAYGAMESTART,
                                          MessageID::UI_GAME_SHOW_HINT};
    }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        if (msgID == MessageID::UI_GAME_SENDSCORE) ++settled;
        if (msgID == MessageID::UI_GAME_PLAYGAMESTART) ++gameStarts;
        if (msgID == MessageID::UI_GAME_SHOW_HINT && !content.empty())
            if (const auto* text = std::any_cast<std::string>(&content.front())) hints.push_back(*text);
    }
};

// A full board of Common blocks without two equal neighbours: no move is left.
inline constexpr const char* kFullBoard = "1 2 3 4 1  2 3 4 1 2  3 4 1 2 3  4 1 2 3 4  1 2 3 4 1";

class DialogTest : public ::testing::Test {
protected:
    DialogTest() : game(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        auto scripted = std::make_unique<ScriptedBridge>();
        sdk = scripted.get();
        engine::Application::SetJavaBridge(std::move(scripted));
    }
    void SetUp() override { Launch(); }
    void TearDown() override { MessageCenter::Instance()->RemoveObserver(&events); }

    void Launch(std::uint64_t seed = 1) {
        game.Launch(seed);
        MessageCenter::Instance()->RegisterObserver(&events);
    }
    // Ends the run as a killed process would (no save at quit) and starts again from the stored file.
    void KillAndRelaunch() {
        MessageCenter::Instance()->RemoveObserver(&events);
        game.Kill();
        game.Relaunch();
        MessageCenter::Instance()->RegisterObserver(&events);
    }

    // Ends the game on a board without a move, as the rules do at the start of the player's turn. The HUD's
    // game-over animation opens the game-over screen; a game without that HUD gets it opened as the animation
    // would. The screen's pop-in is over on return.
    void GameOver(const char* board = kFullBoard) {
        game.SetBoard(board);
        GameHarness::Logic()->OnRoundMe();
        ASSERT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::GameOver);
        for (double t = 0; t < kHudGameOverSeconds && !Showing("GameOverUI"); t += GameHarness::kStep) game.Frame();
        Open("GameOverUI");
    }
    // Longer than the HUD's game-over animation.
    static constexpr double kHudGameOverSeconds = 3;
    // Shows a screen and lets its opening animation end.
    void Open(const std::string& screen) {
        UIManager::Instance()->ShowGameUI(screen);
        game.RunFor(0.4);
    }

    static engine::GameObject* Find(const std::string& screen, const std::string& path) {
        engine::GameObject* view = UIManager::Instance()->View(screen);
        return view ? (path.empty() ? view : view->FindChild(path)) : nullptr;
    }
    static bool Shown(const std::string& screen, const std::string& path) {
        engine::GameObject* object = Find(screen, path);
        return object && object->activeInHierarchy();
    }
    static bool Showing(const std::string& screen) { return UIManager::Instance()->IsTheUIShowing(screen); }
    static std::string TextOf(const std::string& screen, const std::string& path) {
        engine::GameObject* object = Find(screen, path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }

    // Taps a child of a screen through the pointer path: down and up over its centre, or a point offset from it.
    void Press(const std::string& screen, const std::string& path, engine::Vec2 offset = {}) {
        engine::GameObject* target = Find(screen, path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(target->activeInHierarchy()) << path << " is not shown";
        const engine::Vec3 at = target->position() + engine::Vec3{offset.x, offset.y, 0};
        game.PointerDown(at.x, at.y);
        game.Frame();
        game.PointerUp(at.x, at.y);
        game.Frame();
    }

    // Ends the oldest requested video as the SDK would, a frame after the request at least, through its
    // message to the bridge's object.
    void FinishVideo(bool watched) {
        ASSERT_FALSE(sdk->videos.empty()) << "no video was asked for";
        sdk->videos.erase(sdk->videos.begin());
        game.Frame();
        engine::GameObject* bridgeObject = engine::GameObject::Find(InlandSdkTools::kObjectName);
        ASSERT_NE(bridgeObject, nullptr);
        bridgeObject->SendMessage(watched ? "ShowAwardVideoCallBack" : "ShowAwardVideoFailedCallBack");
    }

    // The settle record's two halves: the level end told to the SDK, the HUD's score-bucket event.
    int LevelFinishes() const { return sdk->Count("finishLevel(level_0)"); }

    GameHarness game;
    ScriptedBridge* sdk = nullptr;
    ScreenEvents events;
};
