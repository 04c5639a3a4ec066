#pragma once
// The whole game started headless, as the application starts it, with the HUD on screen: a recording SDK
// bridge answers the switches, and the HUD's buttons and the board's cells are pressed through pointer events.
// The game itself, the board and the finger are those of the whole-game fixture.
#include <algorithm>
#include <string>
#include <vector>

#include "core/GameRandom.h"
#include "core/PlayerData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/GameScene.h"
#include "platform/GameADManager.h"
#include "tests/support/GameFixture.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/UIManager.h"

class HudTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The tutorial is behind this player, so start-up begins an ordinary game.
        TutorialDone();
        bridge->answers = {{"includeAD", "true"}, {"showState", "true"}, {"showMarket", "true"}, {"isReadyRewardVideo", "true"}};
        GameRandom::Seed(7);
    }

    // Builds the scene, lets start-up reach the game and waits for the player's turn.
    void Start() {
        GameScene::Build({});
        Frames(1);
        ASSERT_NE(hud(), nullptr) << "the game state shows the HUD";
        ASSERT_TRUE(RunUntilQuiet());
        // The HUD's start animation has brought every button to its place.
        RunFor(0.6);
    }

    static EndlessGameUI* hud() { return UIManager::Instance()->Screen<EndlessGameUI>("EndlessGameUI"); }

    // A child of the HUD by its path in the template.
    static engine::GameObject* Hud(const std::string& path) {
        engine::GameObject* view = UIManager::Instance()->View("EndlessGameUI");
        engine::GameObject* child = view ? view->FindChild(path) : nullptr;
        EXPECT_NE(child, nullptr) << path;
        return child;
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* child = Hud(path);
        engine::Text* text = child ? child->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* child = Hud(path);
        return child && child->activeInHierarchy();
    }

    // A press and release on a HUD button's place on the screen.
    void Press(const std::string& hudPath) {
        if (engine::GameObject* button = Hud(hudPath)) PressAt(button->position());
    }

    // The SDK reports the end of the rewarded video it was showing, as its callback message does; the ads manager
    // passes it on by the next frame.
    void VideoWatched() {
        GameADManager::instance()->ShowAwardVideoCallBack();
        Frames(1);
    }
    void VideoFailed() {
        GameADManager::instance()->ShowAwardVideoFailedCallBack();
        Frames(1);
    }

    // The analytics events raised, as "event" or "event key".
    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        for (const std::string& call : bridge->calls) {
            if (call.rfind("CustomEvent(", 0) == 0) events.push_back(call.substr(12, call.size() - 13));
            if (call.rfind("CustomEventMap(", 0) == 0) {
                const std::string args = call.substr(15, call.size() - 16);
                const auto comma = args.find(", "), last = args.rfind(", ");
                events.push_back(args.substr(0, comma) + " " + args.substr(comma + 2, last - comma - 2));
            }
        }
        return events;
    }
    bool Raised(const std::string& event) const {
        const auto events = Analytics();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    static GameProp& props() { return rules()->mGameProp; }
};
