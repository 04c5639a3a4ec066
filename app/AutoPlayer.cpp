#include "app/AutoPlayer.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "app/BoardDriver.h"
#include "app/BoardViewCheck.h"
#include "app/BotFinger.h"
#include "app/BotReport.h"
#include "app/BotRun.h"
#include "app/BotScreens.h"
#include "app/BotSeeds.h"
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
#include "engine/Handle.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "progression/GameTreeManager.h"
#include "rules/ComposeData.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/Grid.h"
#include "ui/TutorialsUI/TutorialsUI.h"

namespace {

// The bot's clock step: timed sequences finish in few frames and still see every wait. A power of two, so
// that the clock, the tweens and the clips add it up exactly and a jump over several steps lands on the
// same sums as the steps one by one.
constexpr double kFastStep = 1.0 / 16;
// Frames the game may take to come back to the bot after one action or screen (a full break-link sweep is
// 250 frames, a rewarded video of the default five seconds 100).
constexpr int kSettleFrames = 4000;
// Frames a button may stay covered (by a dialog on its way out, a toast) before the bot gives up on it.
constexpr int kCoverFrames = 400;
using botseeds::ChoiceSeed;
using botseeds::GameSeed;
using botseeds::kMaxMoves;

GameLogic* rules() { return GameLogic::Instance(); }
GameDrawManager* board() { return GameDrawManager::Instance(); }
GameBlockOperation* drag() { return GameBlockOperation::Instance(); }
bool InTutorial() { return PlayerData::Instance()->mIsNewTutorials(); }

}  // namespace

// The bot: waits until the game wants an answer, gives it through the screens and the board like a player,
// and counts and checks what follows.
class AutoPlayer : public IObserver {
public:
    AutoPlayer(engine::Engine& engine, engine::HeadlessBackend& backend, const AutoplayOptions& options)
        : mEngine(engine), mBackend(backend), mFinger(engine, backend), mOptions(options), mRun(mOptions), mRecord(mRun.record()) {}

    int Run() {
        // Start-up empties the message center, so the bot listens only once the game is up.
        if (const std::string missing = Boot(); !missing.empty()) {
            std::fprintf(mOptions.out, "error: no board to play on: %s\n", missing.c_str());
            return 1;
        }
        MessageCenter::Instance()->RegisterObserver(this);
        const int status = mRun.Play([this](int game, bool last) { Play(game, last); }, [this] { return mStopped; });
        MessageCenter::Instance()->RemoveObserver(this);
        return status;
    }

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::GAME_COMPOSE_BLOCKWIN, MessageID::GAME_AUTO_COMPOSE_BLOCKWIN,
                                          MessageID::GAME_COMPOSE_BOMBCIR,  MessageID::GAME_AUTO_COMPOSE_BOMBCIR,
                                          MessageID::GAME_COMPOSE_BOMBDIR,  MessageID::GAME_AUTO_COMPOSE_BOMBDIR,
                                          MessageID::GAME_USE_PROP,         MessageID::GAME_RESUMEINIT_REVIVE,
                                          MessageID::UI_PROP_ADD};
    }

    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        if (msgID == MessageID::GAME_COMPOSE_BOMBCIR || msgID == MessageID::GAME_AUTO_COMPOSE_BOMBCIR ||
            msgID == MessageID::GAME_COMPOSE_BOMBDIR || msgID == MessageID::GAME_AUTO_COMPOSE_BOMBDIR)
            ++mBlasts;
        // What the tutorial's own steps do belongs to no game.
        if (InTutorial()) return;
        switch (msgID) {
            case MessageID::GAME_COMPOSE_BLOCKWIN:
            case MessageID::GAME_AUTO_COMPOSE_BLOCKWIN:
                mRun.CountMerge(content.empty() ? nullptr : std::any_cast<ComposeData>(&content[0]), GameData::Instance()->BombCirLevel);
                break;
            case MessageID::GAME_USE_PROP: ++mRecord.propsUsed; break;
            case MessageID::GAME_RESUMEINIT_REVIVE:
                // The revive puts an ultimate bomb on the board and sets it off: the only way one is made.
                mRecord.revived = true;
                ++mRecord.ultimateMade;
                break;
            case MessageID::UI_PROP_ADD: ++mRecord.propsEarned; break;
        }
    }

private:
    // What the game waits for from the player.
    enum class Turn {
        Board,         // the board takes a move, a tap or a prop
        Tutorial,      // a tutorial step shows its hand
        Offer,         // the game-over screen offers a revive
        Result,        // the game-over screen offers the next game
        Interstitial,  // an ad that can be closed
        Reward,        // the dialog of props earned
    };

    void Error(const std::string& what) { mRun.Error(what); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) mEngine.Frame();
    }

    // ---- one game ----

    void Play(int game, bool last) {
        mRun.Start(game, InTutorial());
        mRandom.seed(ChoiceSeed(mOptions.seed, game));
        mSecondOffer = false;
        for (;;) {
            // A quit (a signal) ends the run after the current action, through the normal shutdown; so does a
            // fault the bot cannot play on from.
            if (engine::Application::quitRequested() || mStopped) return Stop();
            const std::optional<Turn> turn = WaitForTurn();
            if (engine::Application::quitRequested()) return Stop();
            if (!turn) {
                Error("the game asked nothing of the player for " + std::to_string(kSettleFrames) + " frames: " + Describe());
                return Stop();
            }
            if (mOptions.pace > 0 && !Linger()) return Stop();
            switch (*turn) {
                case Turn::Interstitial: PressWhenFree(botscreens::InterstitialClose(), "the interstitial's close button"); break;
                case Turn::Reward: PressWhenFree(botscreens::RewardClose(), "the reward dialog"); break;
                case Turn::Offer: AnswerOffer(); break;
                case Turn::Tutorial: FollowTutorial(); break;
                case Turn::Result:
                    Settle();
                    if (const std::string shown = botscreens::ShownScore(); shown != std::to_string(mRecord.score))
                        Error("the game-over screen shows the score " + shown + ", the game ended with " +
                              std::to_string(mRecord.score));
                    if (!last) StartNext(game, botscreens::PlayButton(), "Play");
                    return;
                case Turn::Board:
                    if (mRecord.moves >= kMaxMoves) {
                        mRecord.unfinished = true;
                        Settle();
                        if (!last) Restart(game);
                        return;
                    }
                    TakeTurn();
                    break;
            }
        }
    }

    void Stop() {
        mRecord.unfinished = true;
        mStopped = true;
        Settle();
    }

    // Closes the record of a game that is over or given up: the profile's score, trees and play count.
    void Settle() {
        mRecord.score = PlayerData::Instance()->mScore();
        mRecord.playCount = PlayerData::Instance()->GamePlayCount();
        if (const GameTreeManager* trees = GameTreeManager::Instance()) mRecord.trees = trees->GetTreeNum();
    }

    // Starts the next game with the button, its draws seeded by the game's number.
    void StartNext(int game, engine::GameObject* button, const std::string& what) {
        GameRandom::Seed(GameSeed(mOptions.seed, game + 1));
        PressWhenFree(button, what);
    }

    // A game that never ends is restarted from the settings dialog.
    void Restart(int game) {
        PressWhenFree(botscreens::SettingButton(), "the settings button");
        for (int i = 0; i < kSettleFrames && !Free(botscreens::RestartButton()); ++i) mEngine.Frame();
        StartNext(game, botscreens::RestartButton(), "Restart");
    }

    // Lets the application reach its first question to the player; a game left over at its end (by an
    // earlier run on the same engine) is followed by a new one. Says why the game has no board to play on,
    // or nothing once the board is up.
    std::string Boot() {
        const auto boardUp = [] {
            return GameLogic::HasInstance() && GameDrawManager::HasInstance() && GameBlockOperation::HasInstance() &&
                   board()->mapList.size() == 25;
        };
        auto up = [this, &boardUp] { return boardUp() && CurrentTurn(); };
        for (int i = 0; i < kSettleFrames && !up(); ++i) mEngine.Frame();
        if (!boardUp()) return "the board scene did not load (the errors logged at start say why)";
        if (up() && *CurrentTurn() == Turn::Result) PressWhenFree(botscreens::PlayButton(), "Play");
        return {};
    }

    // ---- what the game waits for ----

    bool BoardQuiet() const { return BoardDriver::ViewAtRest(); }

    bool BoardTakesInput() const {
        return rules()->isCanInput() && board()->CanInput() && !botscreens::PropChoiceOpen() && !botscreens::PropVideoAwaited();
    }

    // The button a turn is answered with is there and a finger would reach it.
    static bool Free(engine::GameObject* button) { return button && BotFinger::Cover(button).empty(); }

    std::optional<Turn> CurrentTurn() const {
        if (!BoardQuiet() || botscreens::VideoPlaying()) return std::nullopt;
        if (botscreens::InterstitialShown()) return Free(botscreens::InterstitialClose()) ? std::optional(Turn::Interstitial) : std::nullopt;
        if (botscreens::Showing("GetPropUI")) return Free(botscreens::RewardClose()) ? std::optional(Turn::Reward) : std::nullopt;
        if (botscreens::Showing("GameSettingUI")) return std::nullopt;
        if (botscreens::Showing("GameOverUI")) {
            if (botscreens::ReviveAwaited()) return std::nullopt;
            if (Free(botscreens::ContinueButton())) return Turn::Offer;
            if (Free(botscreens::PlayButton())) return Turn::Result;
            return std::nullopt;
        }
        // A dialog on its way out still covers the board.
        if (!BoardTakesInput() || !Free(board()->mapList[12]->gameObject())) return std::nullopt;
        if (InTutorial()) return botscreens::TutorialHand() ? std::optional(Turn::Tutorial) : std::nullopt;
        return Turn::Board;
    }

    // Lets the game run for the pace's real seconds; false when the window was closed meanwhile.
    bool Linger() {
        const double until = engine::Time::unscaledTime() + mOptions.pace;
        while (engine::Time::unscaledTime() < until && !engine::Application::quitRequested()) mEngine.Frame();
        return !engine::Application::quitRequested();
    }

    std::optional<Turn> WaitForTurn() {
        for (int i = 0; i < kSettleFrames && !engine::Application::quitRequested(); ++i) {
            if (const std::optional<Turn> turn = CurrentTurn()) return turn;
            mEngine.Frame();
        }
        return CurrentTurn();
    }

    std::string Describe() const {
        std::string what = "input " + std::string(rules()->isCanInput() ? "on" : "off") + ", OnAnimation " +
                           std::to_string(GameDrawManager::OnAnimation()) + ", screens showing:";
        for (const char* screen : {"EndlessGameUI", "GameOverUI", "TutorialsUI", "GetPropUI", "GameSettingUI", "HintUI", "HintMessageBoxUI"})
            if (botscreens::Showing(screen)) what += std::string(" ") + screen;
        if (botscreens::VideoPlaying()) what += ", a video plays";
        if (botscreens::InterstitialShown()) what += ", an interstitial shows";
        return what;
    }

    // Presses a button once a finger would reach it and it stands still (a dialog's pop-in moves its
    // buttons); an error when it stays out of reach.
    void PressWhenFree(engine::GameObject* target, const std::string& what) {
        const engine::Handle<engine::GameObject> button(target);
        std::string cover = BotFinger::Cover(button.get());
        for (int i = 0; i < kCoverFrames && button; ++i) {
            const engine::Vec3 before = button->position();
            const float scale = button->lossyScale().x;
            // The press follows the frame that shows the button still, as soon as a step would.
            mBackend.StepNext();
            mEngine.Frame();
            cover = BotFinger::Cover(button.get());
            if (cover.empty() && button->position() == before && button->lossyScale().x == scale) break;
        }
        if (!cover.empty()) {
            Error("cannot press " + what + ": " + cover);
            return;
        }
        mFinger.Press(button.get());
    }

    // ---- the game-over screen ----

    void AnswerOffer() {
        if (!mRecord.revived) {
            PressWhenFree(botscreens::ContinueButton(), "Continue");
            return;
        }
        // One revive a game: a second offer is a fault; the bot lets the count-down run out.
        if (!mSecondOffer) Error("the game-over screen offers a second revive");
        mSecondOffer = true;
        for (int i = 0; i < kSettleFrames && botscreens::ContinueButton(); ++i) mEngine.Frame();
    }

    // ---- the tutorial ----

    // Follows the hand: a drag from the cell it presses to the cell the step lets the block go to, or a tap
    // on the cell it taps.
    void FollowTutorial() {
        const botscreens::Hand hand = *botscreens::TutorialHand();
        const int pressed = CellAt(hand.at);
        const int expected = hand.drag ? TutorialsUI::CurPutDownPoint() : TutorialsUI::CurPutClickedPoint();
        if (pressed < 0 || pressed != expected) {
            Error("the tutorial's hand points at cell " + std::to_string(pressed) + ", the step lets cell " +
                  std::to_string(expected) + " through");
            mStopped = true;
            return;
        }
        if (hand.drag) Move(pressed, TutorialsUI::CurPutUpPoint());
        else TapBomb(pressed);
        SettleBoard();
    }

    static int CellAt(engine::Vec3 at) {
        for (const LevelTile* cell : board()->mapList)
            if (cell->gameObject()->RectContains({at.x, at.y})) return cell->mIndex();
        return -1;
    }

    // ---- a turn on the board ----

    void TakeTurn() {
        Check();
        if (mOptions.strength == BotStrength::Expert && mOptions.doubleScoreBox)
            if (engine::GameObject* box = botscreens::OfferedBox()) {
                PressWhenFree(box, "the double-score box");
                SettleBoard();
                return;
            }
        const BotSearch::Action action =
            Search().Choose(mOptions.strength, ReadBoard(), rules()->mCombCount(), PropsAtHand(), mRandom);
        if (action.kind == BotSearch::Action::Kind::None) {
            Error("no action left, yet the game is not over");
            mStopped = true;
            return;
        }
        ++mRecord.moves;
        const double start = engine::Time::time();
        switch (action.kind) {
            case BotSearch::Action::Kind::Move: Move(action.cell, action.target); break;
            case BotSearch::Action::Kind::Tap: TapBomb(action.cell); break;
            case BotSearch::Action::Kind::Prop: UseProp(action.prop, action.cell); break;
            case BotSearch::Action::Kind::None: break;
        }
        SettleBoard();
        mRecord.sequenceSeconds += engine::Time::time() - start;
        if (mOptions.trace) Trace(action);
    }

    void Trace(const BotSearch::Action& action) const {
        const GameProp& props = rules()->mGameProp;
        const GameTreeManager* trees = GameTreeManager::Instance();
        mOptions.trace(TraceLine(mRecord.game, mRecord.moves, action, ReadBoard(), PlayerData::Instance()->mScore(),
                                 rules()->mCombCount(), trees ? trees->GetTreeNum() : 0,
                                 {props.GetPropNum(GamePropType::Number), props.GetPropNum(GamePropType::Direction),
                                  props.GetADPropNum(GamePropType::Number), props.GetADPropNum(GamePropType::Direction)}));
    }

    // Runs until the board has played out what the action set going: input is back, or the game is over.
    void SettleBoard() {
        auto settled = [] {
            const bool waiting = botscreens::VideoPlaying() || botscreens::PropVideoAwaited();
            return !waiting && BoardDriver::Settled();
        };
        for (int i = 0; i < kSettleFrames && !settled(); ++i) mEngine.Frame();
    }

    BotSearch Search() const { return BotSearch(GameData::Instance()->BombCirLevel, GameData::Instance()->BombVerHorCount); }

    // The props the strength plays with: none for a novice, those owned for a casual player, and for an
    // expert also the uses a video would give.
    std::array<int, 2> PropsAtHand() const {
        std::array<int, 2> props{};
        if (mOptions.strength == BotStrength::Novice) return props;
        const GameProp& owned = rules()->mGameProp;
        for (GamePropType type : {GamePropType::Number, GamePropType::Direction}) {
            int& count = props[static_cast<int>(type)];
            count = owned.GetPropNum(type);
            if (mOptions.strength == BotStrength::Expert && owned.CanUseAdProp(type)) count += owned.GetADPropNum(type);
            // A prop counts only when its button shows.
            if (!botscreens::PropButton(type)) count = 0;
        }
        return props;
    }

    BotSearch::Board ReadBoard() const {
        BotSearch::Board scratch;
        for (int i = 0; i < 25 && i < static_cast<int>(board()->mapList.size()); ++i)
            if (const BlockInfo* info = board()->mapList[i]->info()) scratch[i] = *info;
        return scratch;
    }

    void Move(int from, int to) {
        const std::string cover = BotFinger::Cover(board()->mapList[from]->gameObject());
        if (!cover.empty()) Error("cell " + std::to_string(from) + " cannot be pressed: " + cover);
        if (mFinger.Drag(from, to) != std::vector<int>{to})
            Error("drop of cell " + std::to_string(from) + " on cell " + std::to_string(to) + " did not land");
    }

    void TapBomb(int cell) {
        const BlockInfo* bomb = board()->mapList[cell]->info();
        const BlcokType kind = bomb ? bomb->mType : BlcokType::Common;
        const int before = mBlasts;
        const bool counted = !InTutorial();
        mFinger.Tap(cell);
        if (mBlasts == before) Error("tap on the bomb of cell " + std::to_string(cell) + " set nothing off");
        if (counted) mRun.CountTap(kind);
    }

    // The HUD's way: the prop's button opens the choice of a cell, a tap on the cell spends it (or plays its video).
    void UseProp(GamePropType type, int cell) {
        const int before = mRecord.propsUsed;
        PressWhenFree(botscreens::PropButton(type), type == GamePropType::Number ? "the merge-number prop" : "the break-link prop");
        if (!botscreens::PropChoiceOpen()) {
            Error("the prop button did not open the choice of a cell");
            return;
        }
        const std::string cover = BotFinger::Cover(board()->mapList[cell]->gameObject());
        if (!cover.empty()) Error("the prop's cell " + std::to_string(cell) + " cannot be tapped: " + cover);
        mFinger.Tap(cell);
        SettleBoard();
        if (mRecord.propsUsed == before) Error("prop aimed at cell " + std::to_string(cell) + " was not used");
    }

    // Before every turn: no sequence runs, nothing floats under the finger, links pair up, and the drawn
    // board is the rules' board.
    void Check() {
        if (GameDrawManager::OnAnimation() != 0) Error("OnAnimation is " + std::to_string(GameDrawManager::OnAnimation()));
        if (drag()->FingerItem && !drag()->FingerItem->curBlockTile.empty()) Error("copies left under the finger");
        for (const std::string& fault : boardcheck::ViewFaults()) Error(fault);
        const MapsInfo cells = BoardDriver::Read();
        for (int i = 0; i < BoardRules::kCellCount; ++i) {
            if (!cells[i]) continue;
            if (cells[i]->mType == BlcokType::Common) mRun.CountHighest(cells[i]->mLevel);
            if (cells[i]->mDir != 0 && !Grid::LinkStands(cells, i))
                Error("link bits " + std::to_string(cells[i]->mDir) + " of cell " + std::to_string(i) + " have no partner");
        }
    }

    engine::Engine& mEngine;
    engine::HeadlessBackend& mBackend;
    BotFinger mFinger;
    AutoplayOptions mOptions;
    BotRun mRun;
    BotGameRecord& mRecord;
    BotSearch::Random mRandom;
    int mBlasts = 0;
    bool mStopped = false;
    bool mSecondOffer = false;
};

int RunAutoplay(engine::Engine& engine, engine::HeadlessBackend& backend, const AutoplayOptions& options) {
    backend.SetStep(kFastStep);
    AutoPlayer player(engine, backend, options);
    return player.Run();
}
