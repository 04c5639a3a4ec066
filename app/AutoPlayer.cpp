#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "app/BotSearch.h"
#include "board/FingerItem.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/GameRandom.h"
#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "platform/InterstitialStandIn.h"
#include "platform/RewardVideoStandIn.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/Grid.h"
#include "tests/support/BoardDriver.h"
#include "tests/support/BoardViewCheck.h"
#include "ui/UIManager.h"

namespace {

// The bot's clock step: timed sequences finish in few frames and still see every wait.
constexpr double kFastStep = 0.05;
// Frames the game may take to settle after one action (a full break-link sweep is 250 frames at 0.05 s; a
// rewarded video with its screens about 200).
constexpr int kSettleFrames = 4000;
// Frames the board must stay at rest and in view before the bot acts.
constexpr int kQuietFrames = 4;
// Frames the application may take to reach the game after start-up.
constexpr int kBootFrames = 600;
// A game still going after this many actions is stopped and reported as unfinished (tables too kind to
// ever end a game), so a run always ends.
constexpr int kMaxMoves = 5000;

// The screens and buttons the bot presses, by their paths in their templates.
constexpr const char* kGameOver = "GameOverUI";
constexpr const char* kRevive = "Root/continue";
constexpr const char* kPlayAgain = "Root/GridPlay/play";
constexpr const char* kHud = "EndlessGameUI";
constexpr const char* kNumberProp = "GameProp/CenterSize/PropBtn/Number/PropNumber";
constexpr const char* kDirectionProp = "GameProp/CenterSize/PropBtn/Direction/PropDirection";
constexpr const char* kPropReward = "GetPropUI";
constexpr const char* kPropRewardClose = "Close";
constexpr const char* kTutorial = "TutorialsUI";
constexpr const char* kAdLayer = "/UIRoot/TopCanvas";

std::uint64_t GameSeed(std::uint64_t seed, int game) { return seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(game); }

// A shown child of a shown screen, or null.
engine::GameObject* ScreenChild(const std::string& screen, const std::string& path) {
    UIManager* screens = UIManager::Instance();
    if (!screens || !screens->IsTheUIShowing(screen)) return nullptr;
    engine::GameObject* view = screens->View(screen);
    engine::GameObject* child = view ? view->FindChild(path) : nullptr;
    return child && child->activeInHierarchy() ? child : nullptr;
}

// A shown ad of the desktop's SDK stand-in; the ads stand on the top screen layer.
template <typename T>
T* Shown() {
    engine::GameObject* layer = engine::GameObject::Find(kAdLayer);
    for (int i = 0; layer && i < layer->childCount(); ++i)
        if (T* ad = layer->GetChild(i)->GetComponent<T>(); ad && ad->gameObject()->activeInHierarchy()) return ad;
    return nullptr;
}

}  // namespace

// The bot: chooses each action with BotSearch, performs it as a player would (drags and taps on the board,
// the HUD's prop buttons, the game-over screen's revive and replay, the ads' close buttons), waits for the
// board to settle and checks it.
class AutoPlayer : public IObserver {
public:
    AutoPlayer(engine::Engine& engine, engine::HeadlessBackend& backend, std::FILE* out) : mDriver(engine, backend), mOut(out) {}

    int Run(int games, std::uint64_t seed) {
        const Subscription drops = GameBlockOperation::eventOperationMoveEnd.Add([this](int index) { mDrops.push_back(index); });
        Boot();
        // Start-up empties the message center, so the bot listens only once the game is up; what start-up
        // itself logs is the application's business, what the games log is the bot's.
        MessageCenter::Instance()->RegisterObserver(this);
        const int logId = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) ++mLogErrors[message];
        });
        std::vector<Stats> all;
        for (int game = 1; game <= games && !engine::Application::quitRequested(); ++game) {
            all.push_back(Play(game, seed));
            Print(game, seed, all.back());
        }
        Summary(seed, all);
        engine::Debug::RemoveListener(logId);
        MessageCenter::Instance()->RemoveObserver(this);
        return mErrors == 0 ? 0 : 1;
    }

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::GAME_COMPOSE_BLOCKWIN, MessageID::GAME_AUTO_COMPOSE_BLOCKWIN,
                                          MessageID::GAME_COMPOSE_BOMBCIR,  MessageID::GAME_AUTO_COMPOSE_BOMBCIR,
                                          MessageID::GAME_COMPOSE_BOMBDIR,  MessageID::GAME_AUTO_COMPOSE_BOMBDIR,
                                          MessageID::GAME_USE_PROP};
    }

    void NotificationHandle(std::uint32_t msgID, const MessageContent&) override {
        switch (msgID) {
            case MessageID::GAME_COMPOSE_BLOCKWIN:
            case MessageID::GAME_AUTO_COMPOSE_BLOCKWIN: ++mStats.merges; break;
            case MessageID::GAME_COMPOSE_BOMBCIR:
            case MessageID::GAME_AUTO_COMPOSE_BOMBCIR:
            case MessageID::GAME_COMPOSE_BOMBDIR:
            case MessageID::GAME_AUTO_COMPOSE_BOMBDIR: ++mStats.bombs; ++mBlasts; break;
            case MessageID::GAME_USE_PROP: ++mStats.props; break;
        }
    }

private:
    struct Stats {
        int moves = 0, merges = 0, highest = 0, bombs = 0, props = 0, score = 0;
        bool revived = false;
        bool unfinished = false;
    };

    GameLogic* rules() const { return GameLogic::Instance(); }
    GameDrawManager* board() const { return GameDrawManager::Instance(); }
    GameBlockOperation* drag() const { return GameBlockOperation::Instance(); }
    bool GameOver() const { return rules()->mGameState() == GamePlayState::GameOver; }

    void Error(const std::string& what) {
        ++mErrors;
        std::fprintf(mOut, "error: game %d move %d: %s\n", mGame, mStats.moves, what.c_str());
    }

    // Whether nothing lies over the board: no ad, and no dialog the game opened by itself.
    static bool BoardInView() { return !Shown<RewardVideoStandIn>() && !Shown<InterstitialStandIn>() && !ScreenChild(kPropReward, kPropRewardClose); }

    // Gets what lies over the board out of the way as a player would: a rewarded video plays to its end, an
    // interstitial is closed once it can be, a prop reward is tapped away.
    void ClearTheBoard() {
        if (InterstitialStandIn* ad = Shown<InterstitialStandIn>(); ad && ad->closable())
            if (engine::GameObject* close = ad->gameObject()->FindChild("Close")) mDriver.PressAt(close->position());
        // The reward's dim background takes a tap anywhere; its middle is the dialog itself.
        if (engine::GameObject* dim = ScreenChild(kPropReward, kPropRewardClose))
            mDriver.PressAt(dim->position() + engine::Vec3{0, dim->size().y * 0.45f, 0});
    }

    // Runs frames until the board is at rest and in view, and has stayed so for a few frames: a screen the
    // game opens by itself (a prop reward) takes a frame or two to load.
    bool Settle() {
        int quiet = 0;
        for (int i = 0; i < kSettleFrames; ++i) {
            quiet = BoardInView() && BoardDriver::Settled() ? quiet + 1 : 0;
            if (quiet > kQuietFrames) return true;
            ClearTheBoard();
            mDriver.Frames(1);
        }
        return false;
    }

    // Runs frames until one of the buttons of a screen shows and has come to rest (screens pop in); null when
    // none does within the settle time.
    engine::GameObject* WaitForButton(const char* screen, std::initializer_list<const char*> paths) {
        engine::GameObject* last = nullptr;
        float lastScale = -1;
        for (int i = 0; i < kSettleFrames; ++i) {
            engine::GameObject* button = nullptr;
            for (const char* path : paths)
                if (!button) button = ScreenChild(screen, path);
            const float scale = button ? button->lossyScale().x : -1;
            if (button && button == last && scale > 0 && scale == lastScale) return button;
            last = button;
            lastScale = scale;
            mDriver.Frames(1);
        }
        return nullptr;
    }

    // Lets the application reach its game, then puts the profile where every run starts from.
    void Boot() {
        for (int i = 0; i < kBootFrames && !(GameLogic::HasInstance() && board()->mapList.size() == 25 && BoardDriver::Settled()); ++i)
            mDriver.Frames(1);
        PlayerData::Instance()->SetmIsNewTutorials(false);
        if (UIManager::Instance()->IsTheUIShowing(kTutorial)) UIManager::Instance()->CloseGameUI(kTutorial);
        PlayerData::Instance()->SetGamePlayCount(0);
    }

    // The next game: the first straight away, the later ones by the game-over screen's button.
    bool StartGame() {
        if (!GameOver()) {
            rules()->ResetGame(0, 0);
            return true;
        }
        engine::GameObject* play = WaitForButton(kGameOver, {kPlayAgain});
        if (!play || play->name() != "play") return false;
        mDriver.PressAt(play->position());
        return true;
    }

    Stats Play(int game, std::uint64_t seed) {
        mGame = game;
        mStats = {};
        GameRandom::Seed(GameSeed(seed, game));
        if (!StartGame()) {
            Error("the game-over screen offers no new game");
            return mStats;
        }
        for (;;) {
            if (!Settle()) {
                Error("the board did not settle");
                break;
            }
            Check();
            if (GameOver()) {
                if (mStats.revived || !board()->CanRevive() || !Revive()) break;
                continue;
            }
            if (mStats.moves >= kMaxMoves) {
                mStats.unfinished = true;
                break;
            }
            const BotSearch::Action action = Search().Choose(ReadBoard(), rules()->mCombCount(),
                                                             {rules()->mGameProp.GetPropNum(GamePropType::Number),
                                                              rules()->mGameProp.GetPropNum(GamePropType::Direction)});
            if (action.kind == BotSearch::Action::Kind::None) {
                Error("no action left, yet the game is not over");
                break;
            }
            ++mStats.moves;
            Perform(action);
        }
        mStats.score = PlayerData::Instance()->mScore();
        return mStats;
    }

    // The game-over screen's revive: its button, then the video to its end. False when none was offered.
    bool Revive() {
        engine::GameObject* revive = WaitForButton(kGameOver, {kRevive, kPlayAgain});
        if (!revive || revive->name() != "continue") return false;
        mDriver.PressAt(revive->position());
        if (!Settle()) return false;
        mStats.revived = !GameOver();
        if (!mStats.revived) Error("the revive was offered but the game stayed over");
        return mStats.revived;
    }

    BotSearch Search() const { return BotSearch(GameData::Instance()->BombCirLevel, GameData::Instance()->BombVerHorCount); }

    static BotSearch::Board ReadBoard() {
        BotSearch::Board scratch;
        const MapsInfo board = BoardDriver::Read();
        for (int i = 0; i < BoardRules::kCellCount; ++i)
            if (board[i]) scratch[i] = *board[i];
        return scratch;
    }

    void Perform(const BotSearch::Action& action) {
        switch (action.kind) {
            case BotSearch::Action::Kind::Move: Drag(action.cell, action.target); break;
            case BotSearch::Action::Kind::Tap: {
                const int before = mBlasts;
                mDriver.Tap(action.cell);
                if (mBlasts == before) Error("tap on the bomb of cell " + std::to_string(action.cell) + " set nothing off");
                break;
            }
            case BotSearch::Action::Kind::Prop: {
                const int before = mStats.props;
                if (engine::GameObject* button = ScreenChild(kHud, action.prop == GamePropType::Number ? kNumberProp : kDirectionProp))
                    mDriver.PressAt(button->position());
                mDriver.Tap(action.cell);
                if (mStats.props == before) Error("prop aimed at cell " + std::to_string(action.cell) + " was not used");
                break;
            }
            case BotSearch::Action::Kind::None: break;
        }
    }

    // A drag that must land where it was aimed.
    void Drag(int from, int to) {
        mDrops.clear();
        mDriver.Drag(from, to);
        for (int i = 0; i < kSettleFrames && drag()->levelTileMove; ++i) mDriver.Frames(1);
        if (mDrops != std::vector<int>{to})
            Error("drop of cell " + std::to_string(from) + " on cell " + std::to_string(to) + " did not land");
    }

    // After every completed action: links pair up, no sequence runs, input is back unless the game is over,
    // nothing floats under the finger, and the drawn board is the rules' board.
    void Check() {
        if (GameDrawManager::OnAnimation != 0) Error("OnAnimation is " + std::to_string(GameDrawManager::OnAnimation));
        if (!GameOver() && !rules()->isCanInput()) Error("input is off though the game is not over");
        if (drag()->FingerItem && !drag()->FingerItem->curBlockTile.empty()) Error("copies left under the finger");
        for (const std::string& fault : boardcheck::ViewFaults()) Error(fault);
        const MapsInfo cells = BoardDriver::Read();
        for (int i = 0; i < BoardRules::kCellCount; ++i) {
            if (!cells[i]) continue;
            if (cells[i]->mType == BlcokType::Common) mStats.highest = std::max<int>(mStats.highest, cells[i]->mLevel);
            if (cells[i]->mDir != 0 && !Grid::LinkStands(cells, i))
                Error("link bits " + std::to_string(cells[i]->mDir) + " of cell " + std::to_string(i) + " have no partner");
        }
    }

    void Print(int game, std::uint64_t seed, const Stats& s) {
        std::fprintf(mOut, "game %d seed %llu: moves %d merges %d highest %d bombs %d props %d revived %s score %d%s\n", game,
                    static_cast<unsigned long long>(seed), s.moves, s.merges, s.highest, s.bombs, s.props,
                    s.revived ? "yes" : "no", s.score, s.unfinished ? " (stopped before game over)" : "");
    }

    void Summary(std::uint64_t seed, const std::vector<Stats>& all) {
        for (const auto& [message, count] : mLogErrors) {
            ++mErrors;
            std::fprintf(mOut, "error: logged %d time(s): %s\n", count, message.c_str());
        }
        long long moves = 0, merges = 0, bombs = 0, score = 0;
        int highest = 0, best = 0, worst = all.empty() ? 0 : all.front().score, unfinished = 0;
        for (const Stats& s : all) {
            unfinished += s.unfinished ? 1 : 0;
            moves += s.moves;
            merges += s.merges;
            bombs += s.bombs;
            score += s.score;
            highest = std::max(highest, s.highest);
            best = std::max(best, s.score);
            worst = std::min(worst, s.score);
        }
        const double n = all.empty() ? 1.0 : static_cast<double>(all.size());
        std::fprintf(mOut, "summary: %zu games seed %llu: moves %lld (%.1f a game) merges %lld (%.1f) bombs %lld (%.1f) "
                    "highest level %d score avg %.0f min %d max %d unfinished %d errors %d\n",
                    all.size(), static_cast<unsigned long long>(seed), moves, moves / n, merges, merges / n, bombs, bombs / n,
                    highest, score / n, worst, best, unfinished, mErrors);
    }

    BoardDriver mDriver;
    std::FILE* mOut;
    Stats mStats;
    int mGame = 0;
    int mErrors = 0;
    int mBlasts = 0;
    std::vector<int> mDrops;
    std::map<std::string, int> mLogErrors;
};

int RunAutoplay(engine::Engine& engine, engine::HeadlessBackend& backend, int games, std::uint64_t seed, std::FILE* out) {
    backend.SetStep(kFastStep);
    AutoPlayer player(engine, backend, out);
    return player.Run(games, seed);
}
