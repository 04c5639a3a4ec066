#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "app/BotSearch.h"
#include "board/BlockTile.h"
#include "board/BoardHooks.h"
#include "board/FingerItem.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/CommonFunction.h"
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
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "tests/support/BoardDriver.h"
#include "tests/support/BoardViewCheck.h"

namespace {

// The bot's clock step: timed sequences finish in few frames and still see every wait.
constexpr double kFastStep = 0.05;
// Frames the game may take to settle after one action (a full break-link sweep is 250 frames at 0.05 s).
constexpr int kSettleFrames = 4000;
// Frames the application may take to reach the game after start-up.
constexpr int kBootFrames = 600;
// A game still going after this many actions is stopped and reported as unfinished (tables too kind to
// ever end a game), so a run always ends.
constexpr int kMaxMoves = 5000;

std::uint64_t GameSeed(std::uint64_t seed, int game) { return seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(game); }

int Opposite(int bit) {
    switch (bit) {
        case 1: return 2;
        case 2: return 1;
        case 4: return 8;
        case 8: return 4;
    }
    return 0;
}

}  // namespace

// The bot: chooses each action with BotSearch, performs it through the scripted pointer input, waits for
// the board to settle and checks it; it plays the HUD's part for props and the game-over screen's for revives.
class AutoPlayer : public IObserver {
public:
    AutoPlayer(engine::Engine& engine, engine::HeadlessBackend& backend, std::FILE* out)
        : mEngine(engine), mBackend(backend), mOut(out) {}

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
        return std::vector<std::uint32_t>{MessageID::GAME_OVER,           MessageID::GAME_COMPOSE_BLOCKWIN,
                                          MessageID::GAME_AUTO_COMPOSE_BLOCKWIN, MessageID::GAME_COMPOSE_BOMBCIR,
                                          MessageID::GAME_AUTO_COMPOSE_BOMBCIR,  MessageID::GAME_COMPOSE_BOMBDIR,
                                          MessageID::GAME_AUTO_COMPOSE_BOMBDIR,  MessageID::GAME_USE_PROP,
                                          MessageID::UI_PROP_USE};
    }

    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        switch (msgID) {
            case MessageID::GAME_OVER: mGameOver = true; break;
            case MessageID::GAME_COMPOSE_BLOCKWIN:
            case MessageID::GAME_AUTO_COMPOSE_BLOCKWIN: ++mStats.merges; break;
            case MessageID::GAME_COMPOSE_BOMBCIR:
            case MessageID::GAME_AUTO_COMPOSE_BOMBCIR:
            case MessageID::GAME_COMPOSE_BOMBDIR:
            case MessageID::GAME_AUTO_COMPOSE_BOMBDIR: ++mStats.bombs; ++mBlasts; break;
            case MessageID::GAME_USE_PROP: ++mStats.props; break;
            case MessageID::UI_PROP_USE: UseAimedProp(content); break;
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

    void Error(const std::string& what) {
        ++mErrors;
        std::fprintf(mOut, "error: game %d move %d: %s\n", mGame, mStats.moves, what.c_str());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) mEngine.Frame();
    }

    bool Quiet() const {
        if (GameDrawManager::OnAnimation != 0 || drag()->IsAnimation || drag()->levelTileMove) return false;
        return rules()->isCanInput() || mGameOver;
    }

    bool Settle() {
        for (int i = 0; i < kSettleFrames; ++i) {
            if (Quiet()) return true;
            mEngine.Frame();
        }
        return Quiet();
    }

    // Lets the application reach its game, then puts the profile where every run starts from.
    void Boot() {
        for (int i = 0; i < kBootFrames && !(GameLogic::HasInstance() && board()->mapList.size() == 25 && Quiet()); ++i) mEngine.Frame();
        PlayerData::Instance()->SetmIsNewTutorials(false);
        PlayerData::Instance()->SetGamePlayCount(0);
    }

    Stats Play(int game, std::uint64_t seed) {
        mGame = game;
        mStats = {};
        mGameOver = false;
        GameRandom::Seed(GameSeed(seed, game));
        rules()->ResetGame(0, 0);
        for (;;) {
            // A quit (a signal) ends the run after the current action, through the normal shutdown.
            if (engine::Application::quitRequested()) {
                mStats.unfinished = true;
                break;
            }
            if (!Settle()) {
                Error("the board did not settle");
                break;
            }
            Check();
            if (mGameOver) {
                if (mStats.revived || !board()->CanRevive()) break;
                mStats.revived = true;
                mGameOver = false;
                rules()->ReviveGame();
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

    BotSearch Search() const { return BotSearch(GameData::Instance()->BombCirLevel, GameData::Instance()->BombVerHorCount); }

    BotSearch::Board ReadBoard() const {
        BotSearch::Board scratch;
        for (int i = 0; i < 25 && i < static_cast<int>(board()->mapList.size()); ++i)
            if (const BlockInfo* info = board()->mapList[i]->info()) scratch[i] = *info;
        return scratch;
    }

    engine::Vec3 CellPosition(int index) const { return board()->mapList[index]->gameObject()->position(); }

    void Perform(const BotSearch::Action& action) {
        switch (action.kind) {
            case BotSearch::Action::Kind::Move: Drag(action.cell, action.target); break;
            case BotSearch::Action::Kind::Tap: {
                const int before = mBlasts;
                Tap(action.cell);
                if (mBlasts == before) Error("tap on the bomb of cell " + std::to_string(action.cell) + " set nothing off");
                break;
            }
            case BotSearch::Action::Kind::Prop: {
                const int before = mStats.props;
                BoardHooks::IsUsingProp = true;
                BoardHooks::ChoosePropType = action.prop;
                Tap(action.cell);
                BoardHooks::IsUsingProp = false;
                BoardHooks::ChoosePropType = GamePropType::Count;
                if (mStats.props == before) Error("prop aimed at cell " + std::to_string(action.cell) + " was not used");
                break;
            }
            case BotSearch::Action::Kind::None: break;
        }
    }

    // Press on the block, drag in two steps, release with the pressed block over the target.
    void Drag(int from, int to) {
        const engine::Vec3 start = CellPosition(from);
        const engine::Vec3 end = boarddriver::ReleasePoint(from, to);
        mDrops.clear();
        mBackend.PointerDown(start.x, start.y);
        mBackend.PointerMove((start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f + 20);
        mBackend.PointerMove(end.x, end.y);
        mBackend.PointerUp(end.x, end.y);
        Frames(4);
        for (int i = 0; i < kSettleFrames && drag()->levelTileMove; ++i) mEngine.Frame();
        if (mDrops != std::vector<int>{to})
            Error("drop of cell " + std::to_string(from) + " on cell " + std::to_string(to) + " did not land");
    }

    void Tap(int cell) {
        const engine::Vec3 at = CellPosition(cell);
        mBackend.PointerDown(at.x, at.y);
        mBackend.PointerUp(at.x, at.y);
        Frames(2);
    }

    // The HUD's part: the aimed prop is spent and applied to the tapped cell.
    void UseAimedProp(const MessageContent& content) {
        const int* cell = content.empty() ? nullptr : std::any_cast<int>(&content[0]);
        const GamePropType type = BoardHooks::ChoosePropType;
        BoardHooks::IsUsingProp = false;
        BoardHooks::ChoosePropType = GamePropType::Count;
        if (!cell) return;
        rules()->mGameProp.UseProp(type);
        rules()->OnUseProp(type, *cell);
    }

    // After every completed action: links pair up, no sequence runs, input is back unless the game is over,
    // nothing floats under the finger, and the drawn board is the rules' board.
    void Check() {
        if (GameDrawManager::OnAnimation != 0) Error("OnAnimation is " + std::to_string(GameDrawManager::OnAnimation));
        if (!mGameOver && !rules()->isCanInput()) Error("input is off though the game is not over");
        if (drag()->FingerItem && !drag()->FingerItem->curBlockTile.empty()) Error("copies left under the finger");
        for (const std::string& fault : boardcheck::ViewFaults()) Error(fault);
        const auto& cells = board()->mapList;
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const BlockInfo* info = cells[i]->info();
            if (!info) continue;
            if (info->mType == BlcokType::Common) mStats.highest = std::max<int>(mStats.highest, info->mLevel);
            if (info->mDir == 0) continue;
            const int bit = info->mDir;
            const int partner = Opposite(bit) ? CommonFunction::FindDirIndex(i, info->GetBlockDir()) : -1;
            const BlockInfo* other = partner >= 0 ? cells[partner]->info() : nullptr;
            if (!other || other->mDir != Opposite(bit))
                Error("link bits " + std::to_string(bit) + " of cell " + std::to_string(i) + " have no partner");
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

    engine::Engine& mEngine;
    engine::HeadlessBackend& mBackend;
    std::FILE* mOut;
    Stats mStats;
    int mGame = 0;
    int mErrors = 0;
    int mBlasts = 0;
    bool mGameOver = false;
    std::vector<int> mDrops;
    std::map<std::string, int> mLogErrors;
};

int RunAutoplay(engine::Engine& engine, engine::HeadlessBackend& backend, int games, std::uint64_t seed, std::FILE* out) {
    backend.SetStep(kFastStep);
    AutoPlayer player(engine, backend, out);
    return player.Run(games, seed);
}
