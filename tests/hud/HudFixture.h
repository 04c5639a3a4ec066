#pragma once
// The whole game started headless, as the application starts it, with the HUD on screen: a recording SDK
// bridge answers the switches, and the HUD's buttons and the board's cells are pressed through pointer events.
#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "board/BlockTile.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/GameRandom.h"
#include "core/GameScene.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"
#include "platform/GameADManager.h"
#include "rules/GameLogic.h"
#include "tests/core/CoreFixture.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/UIManager.h"

// Every notification of the given ids, in order.
class Heard : public IObserver {
public:
    explicit Heard(std::vector<std::uint32_t> ids) : mIds(std::move(ids)) { MessageCenter::Instance()->RegisterObserver(this); }
    ~Heard() override { MessageCenter::Instance()->RemoveObserver(this); }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return mIds; }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        heard.push_back(msgID);
        contents.push_back(content);
    }
    int Count(std::uint32_t id) const { return static_cast<int>(std::count(heard.begin(), heard.end(), id)); }
    std::vector<std::uint32_t> heard;
    std::vector<MessageContent> contents;

private:
    std::vector<std::uint32_t> mIds;
};

// One block of a hand-made board.
struct Block {
    int index;
    int level;
    BlcokType type = BlcokType::Common;
    int dir = 0;
};

class HudTest : public CoreTest {
protected:
    static constexpr double kHudStep = 0.05;

    void SetUp() override {
        CoreTest::SetUp();
        static const bool registered = [] {
            GameScene::RegisterComponents();
            return true;
        }();
        (void)registered;
        backend->SetStep(kHudStep);
        // The tutorial is behind this player, so start-up begins an ordinary game.
        engine::PlayerPrefs::SetInt(PlayerData::KEY_TUTORIALS, 1);
        engine::PlayerPrefs::Save();
        bridge->answers = {{"includeAD", "true"}, {"showState", "true"}, {"showMarket", "true"}, {"isReadyRewardVideo", "true"}};
        EndlessGameUI::IsUsingProp = false;
        EndlessGameUI::ChoosePropType = GamePropType::Count;
        GameDrawManager::OnAnimation = 0;
        GameRandom::Seed(7);
    }
    void TearDown() override {
        EndlessGameUI::IsUsingProp = false;
        CoreTest::TearDown();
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
    static GameLogic* rules() { return GameLogic::Instance(); }
    static GameDrawManager* board() { return GameDrawManager::Instance(); }
    static GameBlockOperation* drag() { return GameBlockOperation::Instance(); }
    static LevelTile* cell(int index) { return board()->mapList.at(index); }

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

    // A press and release on the object's place on the screen, as a finger does it.
    void PressAt(engine::Vec3 at) {
        backend->PointerDown(at.x, at.y);
        backend->PointerUp(at.x, at.y);
        Frames(2);
    }
    void Press(const std::string& hudPath) {
        if (engine::GameObject* button = Hud(hudPath)) PressAt(button->position());
    }
    void Tap(int index) { PressAt(cell(index)->gameObject()->position()); }
    // Drags the block on from to the cell to, releasing with the pressed block over the target.
    void DragTo(int from, int to) {
        const engine::Vec3 start = cell(from)->gameObject()->position();
        const bool down = cell(from)->info() && cell(from)->info()->GetDirFlag(BlockDir::Back);
        const engine::Vec3 end = cell(to)->gameObject()->position() - drag()->offsetPos - (down ? drag()->OneItem : engine::Vec3{});
        backend->PointerDown(start.x, start.y);
        backend->PointerMove((start.x + end.x) / 2, (start.y + end.y) / 2 + 30);
        backend->PointerMove(end.x, end.y);
        backend->PointerUp(end.x, end.y);
        Frames(4);
    }

    // Replaces the board with the given blocks.
    static void Place(const std::vector<Block>& blocks) {
        for (LevelTile* tile : board()->mapList) tile->SetBlockInfo(nullptr, false);
        for (const Block& b : blocks) {
            auto record = std::make_shared<BlockInfo>();
            record->mLevel = static_cast<std::uint8_t>(b.level);
            record->mType = b.type;
            record->SetDir(b.dir);
            cell(b.index)->SetBlockInfo(record, false);
        }
    }

    void RunFor(double seconds) { Frames(static_cast<int>(seconds / backend->step() + 0.5)); }
    bool Quiet() const {
        const bool idle = GameDrawManager::OnAnimation == 0 && !drag()->IsAnimation && !drag()->levelTileMove;
        return idle && (rules()->isCanInput() || rules()->mGameState() == GamePlayState::GameOver);
    }
    bool RunUntilQuiet(int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (Quiet()) return true;
        }
        return false;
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
