#include "app/Monkey.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BoardDriver.h"
#include "app/MonkeyBackend.h"
#include "app/MonkeyInvariants.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/GameRandom.h"
#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/GameScene.h"
#include "platform/DesktopJavaBridge.h"
#include "rules/GameLogic.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/TutorialsUI/TutorialsUI.h"
#include "ui/UIManager.h"

namespace {

using engine::InputEvent;
using engine::Vec2;

// Clock steps a launch may run at: a phone's 60 Hz, a slow 30 Hz and the bot's fast step.
constexpr double kSteps[] = {1.0 / 60.0, 1.0 / 30.0, 0.05};
// Window sizes: portrait and landscape, large and small, square and odd.
constexpr Vec2 kWindows[] = {{540, 960},  {1080, 1920}, {720, 1280}, {1920, 1080}, {960, 540},
                             {400, 900},  {1200, 1200}, {320, 480},  {2000, 800},  {777, 1333}};
// Game seconds a sequence may run before the game counts as stuck.
constexpr double kSettleSeconds = 60;
// Game seconds the board may stay covered, or the input off, once all is settled (a closing dialog's pop-out).
constexpr double kInputSeconds = 3;
// Frames the application may take to reach its game after a start.
constexpr int kBootFrames = 3000;
// Events a pressed pointer may stay down before the monkey lets go.
constexpr int kLongestHold = 8;
// Identical violation lines printed before the rest are only counted.
constexpr int kRepeatsShown = 3;

// The monkey's own random source, apart from the game's streams (SplitMix64: small, and the same everywhere).
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : mState(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [0, count).
    int Below(int count) { return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    // A whole number in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    float Span(float low, float high) { return low + static_cast<float>(Unit()) * (high - low); }
    bool Chance(double p) { return Unit() < p; }

private:
    std::uint64_t mState;
};

enum class Kind {
    Tap, Hold, Drag, DoubleTap, Press, Move, Release, Button, BoardMove, CellTap, Escape, Focus, Background, Resize,
    Wait, Relaunch
};

struct Weighted {
    Kind kind;
    int weight;
};

// What the monkey does with the pointer up, and with the pointer held down.
constexpr Weighted kFree[] = {{Kind::Tap, 100},      {Kind::Hold, 40},   {Kind::Drag, 100},      {Kind::DoubleTap, 40},
                              {Kind::Press, 40},     {Kind::Button, 200}, {Kind::BoardMove, 200}, {Kind::CellTap, 100},
                              {Kind::Escape, 30},    {Kind::Focus, 20},  {Kind::Background, 20}, {Kind::Resize, 20},
                              {Kind::Wait, 50},      {Kind::Relaunch, 5}};
constexpr Weighted kHeld[] = {{Kind::Move, 450},     {Kind::Release, 350}, {Kind::Escape, 50}, {Kind::Focus, 40},
                              {Kind::Background, 40}, {Kind::Resize, 30},  {Kind::Wait, 30},   {Kind::Relaunch, 10}};

// One start of the scene: a back end of its own and a frame loop over a fresh world.
struct Launch {
    Launch(double step, Vec2 window) : backend(step, window), engine(backend) {}
    MonkeyBackend backend;
    engine::Engine engine;
};

// What the monkey expects of the game that a relaunch resumes.
struct Expected {
    std::vector<std::string> board;
    int score = 0;
};

// The one error line the game writes in a legitimate turn: the merge-number prop on a full board raises a
// block whose level occurs once, and the opponent's turn then finds no empty cell.
constexpr const char* kFullBoardAfterProp = "已经没有空位了";

// The screens the monkey counts the openings of.
constexpr const char* kScreens[] = {"GameOverUI", "GameSettingUI", "GetPropUI", "HintMessageBoxUI", "RateUI",
                                    "AboutUsUI",  "AgeTipUI",      "HintUI",    "TutorialsUI"};

class Monkey : public IObserver {
public:
    Monkey(const MonkeyOptions& options, std::FILE* out)
        : mOptions(options), mOut(out), mRandom(options.seed), mStoreFile(engine::PlayerPrefs::Store().file()),
          mDataFolder(engine::Application::persistentDataPath()) {}

    int Run() {
        engine::LogSubscription logged = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
            if (message == kFullBoardAfterProp && mPropOnFullBoard) return;
            mLogged.push_back(message);
        });
        Start();
        for (mEvent = 1; mEvent <= mOptions.events; ++mEvent) {
            if (mOptions.interrupted && mOptions.interrupted()) break;
            try {
                Perform(Choose());
                AfterEvent();
            } catch (const std::exception& thrown) {
                // The application would have ended here; the monkey notes it and starts the game again.
                Violation(std::string("an exception left the frame loop: ") + thrown.what());
                Relaunch("after the exception");
            }
            mDone = mEvent;
        }
        MessageCenter::Instance()->RemoveObserver(this);
        mLaunch->engine.Shutdown();
        FlushLog();
        mLaunch.reset();
        logged.Reset();
        Summary();
        return mViolations == 0 ? 0 : 1;
    }

private:
    // ---- launches ----

    void Start() {
        ++mLaunches;
        GameRandom::Seed(mRandom.Next());
        const double step = kSteps[mRandom.Below(std::size(kSteps))];
        mWindow = kWindows[mRandom.Below(std::size(kWindows))];
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(mDataFolder));
        mLaunch = std::make_unique<Launch>(step, mWindow);
        // Each launch is a game of its own, with its own events.
        mResumed = GameDrawManager::eventResumeInitBlockFinish().Add([this] { OnResumed(); });
        mDropped = GameBlockOperation::eventOperationMoveEnd().Add([this](int target) {
            ++mSeen["drops"];
            mLastDrop = target;
            if (const std::string fault = monkeycheck::DropFault(target); !fault.empty()) Violation(fault);
            mPropOnFullBoard = false;
        });
        mHeld = false;
        mFocusLost = mBackground = mPaused = false;
        mUnsettled = 0;
        mCommits = engine::PlayerPrefs::Store().commits();
        GameScene::Build({});
        for (int i = 0; i < kBootFrames && !GameReady(); ++i) Frame();
        if (!GameReady()) Violation("the game did not reach its board within " + std::to_string(kBootFrames) + " frames");
        // Start-up empties the message center, so the monkey listens once the game is up.
        MessageCenter::Instance()->RegisterObserver(this);
        Trace("start " + std::to_string(mLaunches) + ": step " + std::to_string(step) + " s, window " + Size(mWindow));
    }

    // Quits as the application does (the save at quit), checks what the store kept, and starts again on it.
    void Relaunch(const std::string& why) {
        Trace("relaunch: " + why);
        const GameLogic* rules = GameLogic::HasInstance() ? GameLogic::Instance() : nullptr;
        // A tutorial not yet done starts again from its first step instead.
        const bool tutorial = PlayerData::HasInstance() && PlayerData::Instance()->mIsNewTutorials();
        const bool inPlay = rules && !tutorial &&
                            (rules->mGameState() == GamePlayState::Playing || rules->mGameState() == GamePlayState::Pause);
        const std::vector<std::string> board = GameReady() ? monkeycheck::BoardText() : std::vector<std::string>{};
        const int score = PlayerData::HasInstance() ? PlayerData::Instance()->mScore() : 0;
        MessageCenter::Instance()->RemoveObserver(this);
        mLaunch->engine.Shutdown();
        FlushLog();
        // The scene goes before the game it belongs to, so a count its sequences left behind shows.
        mLaunch->engine.world().Clear();
        if (GameDrawManager::OnAnimation() != 0)
            Violation("OnAnimation is " + std::to_string(GameDrawManager::OnAnimation()) + " once the scene is gone");
        mLaunch.reset();
        engine::KeyValueStore& store = engine::PlayerPrefs::Store();
        store.Close();
        if (!store.Open(mStoreFile)) Violation("the store did not open again: " + store.problem());
        if (!board.empty()) {
            const std::string difference = monkeycheck::BoardDifference(board, monkeycheck::StoredBoard());
            if (!difference.empty()) Violation("the store reloads another board than the one at quit: " + difference);
        }
        mExpected.reset();
        if (inPlay && !board.empty()) mExpected = Expected{board, score};
        Start();
        if (mExpected && GameReady()) Violation("the game in play at quit was not resumed");
        mExpected.reset();
    }

    // The resumed board is placed: it must be the board the game quit with, at the score it had.
    void OnResumed() {
        Trace("resumed: " + Cells(monkeycheck::BoardText()));
        if (!mExpected) return;
        const std::string difference = monkeycheck::BoardDifference(mExpected->board, monkeycheck::BoardText());
        if (!difference.empty()) Violation("the resumed board is not the board at quit: " + difference);
        const int score = PlayerData::Instance()->mScore();
        if (score != mExpected->score)
            Violation("the resumed game has score " + std::to_string(score) + ", not " + std::to_string(mExpected->score));
        mExpected.reset();
    }

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::GAME_COMPOSE_BLOCKWIN, MessageID::GAME_AUTO_COMPOSE_BLOCKWIN,
                                          MessageID::GAME_COMPOSE_BOMBCIR,  MessageID::GAME_AUTO_COMPOSE_BOMBCIR,
                                          MessageID::GAME_COMPOSE_BOMBDIR,  MessageID::GAME_AUTO_COMPOSE_BOMBDIR,
                                          MessageID::GAME_USE_PROP,         MessageID::GAME_OVER,
                                          MessageID::GAME_RESUMEINIT_REVIVE, MessageID::GAME_GENERATE_BLOCK};
    }

    // What the game did, for the summary: how much of it the events reached.
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        switch (msgID) {
            case MessageID::GAME_COMPOSE_BLOCKWIN:
            case MessageID::GAME_AUTO_COMPOSE_BLOCKWIN: ++mSeen["merges"]; break;
            case MessageID::GAME_COMPOSE_BOMBCIR:
            case MessageID::GAME_AUTO_COMPOSE_BOMBCIR:
            case MessageID::GAME_COMPOSE_BOMBDIR:
            case MessageID::GAME_AUTO_COMPOSE_BOMBDIR: ++mSeen["blasts"]; break;
            case MessageID::GAME_USE_PROP: {
                ++mSeen["props"];
                const auto* type = content.size() > 1 ? std::any_cast<GamePropType>(&content[1]) : nullptr;
                mPropOnFullBoard = type && *type == GamePropType::Number && GameDrawManager::Instance()->GetNullTile().empty();
                break;
            }
            case MessageID::GAME_GENERATE_BLOCK: mPropOnFullBoard = false; break;
            case MessageID::GAME_OVER: ++mSeen["game-overs"]; break;
            case MessageID::GAME_RESUMEINIT_REVIVE: ++mSeen["revives"]; break;
        }
    }

    // Counts each screen as it comes up.
    void WatchScreens() {
        for (const char* screen : kScreens) {
            const bool showing = UIManager::Instance()->IsTheUIShowing(screen);
            if (showing && !mShowing[screen]) ++mSeen[screen];
            mShowing[screen] = showing;
        }
    }

    static bool GameReady() {
        return GameLogic::HasInstance() && GameDrawManager::HasInstance() && GameBlockOperation::HasInstance() &&
               PlayerData::HasInstance() && GameDrawManager::Instance()->mapList.size() == 25;
    }

    // ---- frames ----

    void Frame() {
        mLaunch->engine.Frame();
        ++mFrames;
        TraceSaves();
        mUnsettled = Settled() || mHeld ? 0 : mUnsettled + mLaunch->backend.step();
    }
    void Frames(int count) {
        for (int i = 0; i < count && !Quitting(); ++i) Frame();
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds && !Quitting(); t += mLaunch->backend.step()) Frame();
    }
    // Runs until every queued event reached the game.
    void Drain() {
        while (!mLaunch->backend.drained() && !Quitting()) Frame();
    }
    // Runs until the game is settled, at most kSettleSeconds.
    void Settle() {
        for (double t = 0; t < kSettleSeconds && !Settled() && !Quitting(); t += mLaunch->backend.step()) Frame();
    }
    // The game asked to end (the quit box's yes): the application would close here.
    static bool Quitting() { return engine::Application::quitRequested(); }

    // No sequence runs, nothing flies, and no finger is down.
    bool Settled() const {
        return !mHeld && mLaunch->backend.drained() && GameReady() && BoardDriver::ViewAtRest();
    }

    // ---- events ----

    Kind Choose() {
        if (mHeld && ++mHeldEvents > kLongestHold) return Kind::Release;
        const auto pick = [this](const auto& table) {
            int total = 0;
            for (const Weighted& entry : table) total += entry.weight;
            int roll = mRandom.Below(total);
            for (const Weighted& entry : table) {
                if (roll < entry.weight) return entry.kind;
                roll -= entry.weight;
            }
            return table[0].kind;
        };
        return mHeld ? pick(kHeld) : pick(kFree);
    }

    void Perform(Kind kind) {
        switch (kind) {
            case Kind::Tap: Tap(AnyPixel()); break;
            case Kind::Hold: Hold(); break;
            case Kind::Drag: Drag(); break;
            case Kind::DoubleTap: DoubleTap(); break;
            case Kind::Press: Press(); break;
            case Kind::Move: Move(); break;
            case Kind::Release: Release(AnyPixel()); break;
            case Kind::Button: TapButton(); break;
            case Kind::BoardMove: BoardMove(); break;
            case Kind::CellTap: TapCell(); break;
            case Kind::Escape:
                Trace("escape");
                mLaunch->backend.Press(engine::KeyCode::Escape);
                break;
            case Kind::Focus:
                mFocusLost = !mFocusLost;
                Trace(mFocusLost ? "focus lost" : "focus gained");
                Lifecycle();
                break;
            case Kind::Background:
                mBackground = !mBackground;
                Trace(mBackground ? "to the background" : "back to the foreground");
                Lifecycle();
                break;
            case Kind::Resize: Resize(); break;
            case Kind::Wait: {
                const float seconds = mRandom.Span(0.5f, 8.0f);
                Trace("wait " + std::to_string(seconds) + " s");
                RunFor(seconds);
                break;
            }
            case Kind::Relaunch: Relaunch("quit and start again"); break;
        }
    }

    // After the event: a burst of frames, a settle, or a while; then the checks when the game is settled.
    void AfterEvent() {
        Drain();
        const double roll = mRandom.Unit();
        if (roll < 0.45) Frames(mRandom.Between(0, 2));
        else if (roll < 0.8) Settle();
        else RunFor(mRandom.Span(0.2f, 3.0f));
        if (Quitting()) {
            FlushLog();
            Relaunch("the game quit");
            return;
        }
        FlushLog();
        WatchScore();
        WatchScreens();
        if (Settled()) {
            Check();
        } else if (mUnsettled > kSettleSeconds) {
            Violation("the game did not settle within " + std::to_string(static_cast<int>(kSettleSeconds)) + " s (" + Busy() + ")");
            Relaunch("stuck");
        }
    }

    void Lifecycle() {
        const bool paused = mFocusLost || mBackground;
        if (paused == mPaused) return;
        mPaused = paused;
        mLaunch->backend.Lifecycle(paused ? InputEvent::Type::Pause : InputEvent::Type::Resume);
    }

    void Resize() {
        Drain();
        const Vec2 window = mRandom.Chance(0.5) ? kWindows[mRandom.Below(std::size(kWindows))]
                                                : Vec2{static_cast<float>(mRandom.Between(200, 2400)),
                                                       static_cast<float>(mRandom.Between(200, 2400))};
        Trace("resize to " + Size(window));
        mWindow = window;
        mLaunch->backend.Resize(window);
    }

    // A point of the window, a little beyond its edges now and then.
    Vec2 AnyPixel() { return {mRandom.Span(-20, mWindow.x + 20), mRandom.Span(-20, mWindow.y + 20)}; }
    Vec2 PixelOf(Vec2 canvas) const { return engine::Camera::WorldToScreenPoint(canvas, mWindow); }
    // A point near another, a few pixels off as a finger is.
    Vec2 Near(Vec2 pixel, float reach) { return {pixel.x + mRandom.Span(-reach, reach), pixel.y + mRandom.Span(-reach, reach)}; }

    void Pointer(InputEvent::Type type, Vec2 pixel) {
        mLaunch->backend.PointerAtPixel(type, pixel);
        mPointer = pixel;
    }
    void Down(Vec2 pixel) { Pointer(InputEvent::Type::PointerDown, pixel); }
    void Up(Vec2 pixel) { Pointer(InputEvent::Type::PointerUp, pixel); }
    // Moves the held pointer to a point in steps, a little off the straight line.
    void Path(Vec2 from, Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            const Vec2 point{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
            Pointer(InputEvent::Type::PointerMove, i == steps ? to : Near(point, 6));
        }
    }

    void Tap(Vec2 pixel) {
        Trace("tap at " + Point(pixel));
        Down(pixel);
        Up(Near(pixel, 2));
    }

    void Hold() {
        const Vec2 pixel = mRandom.Chance(0.5) ? PixelOf(CellCanvas(mRandom.Below(25))) : AnyPixel();
        const int frames = mRandom.Between(5, 120);
        Trace("hold at " + Point(pixel) + " for " + std::to_string(frames) + " frames");
        Down(pixel);
        Drain();
        Frames(frames);
        Up(pixel);
    }

    void Drag() {
        const Vec2 from = mRandom.Chance(0.6) ? PixelOf(CellCanvas(mRandom.Below(25))) : AnyPixel();
        const Vec2 to = mRandom.Chance(0.3) ? Near(from, mRandom.Span(1, 60)) : AnyPixel();
        const int steps = mRandom.Between(1, 12);
        Trace("drag from " + Point(from) + " to " + Point(to) + " in " + std::to_string(steps) + " moves");
        Down(from);
        Path(from, to, steps);
        Up(to);
    }

    void DoubleTap() {
        const Vec2 pixel = mRandom.Chance(0.6) ? PixelOf(CellCanvas(mRandom.Below(25))) : AnyPixel();
        Trace("double tap at " + Point(pixel));
        Down(pixel);
        Up(pixel);
        Down(Near(pixel, 3));
        Up(Near(pixel, 3));
    }

    void Press() {
        const Vec2 pixel = mRandom.Chance(0.6) ? PixelOf(CellCanvas(mRandom.Below(25))) : AnyPixel();
        Trace("press at " + Point(pixel));
        Down(pixel);
        mHeld = true;
        mHeldEvents = 0;
    }

    void Move() {
        const Vec2 to = mRandom.Chance(0.5) ? PixelOf(CellCanvas(mRandom.Below(25))) : AnyPixel();
        const int steps = mRandom.Between(1, 8);
        Trace("move to " + Point(to) + " in " + std::to_string(steps) + " moves");
        Path(mPointer, to, steps);
    }

    void Release(Vec2 elsewhere) {
        const Vec2 pixel = mRandom.Chance(0.5) ? mPointer : elsewhere;
        Trace("release at " + Point(pixel));
        Up(pixel);
        mHeld = false;
    }

    // A tap on one of the buttons shown now (under a dialog or not), anywhere within it.
    void TapButton() {
        std::vector<engine::Button*> shown;
        for (engine::Button* button : engine::Scene::Current().FindObjectsOfType<engine::Button>())
            if (button->enabled() && button->gameObject()->activeInHierarchy()) shown.push_back(button);
        if (shown.empty()) return Tap(AnyPixel());
        const engine::GameObject* object = shown[mRandom.Below(static_cast<int>(shown.size()))]->gameObject();
        const engine::Vec3 at = object->position(), scale = object->lossyScale();
        const Vec2 half{object->size().x * scale.x * 0.4f, object->size().y * scale.y * 0.4f};
        const Vec2 canvas{at.x + mRandom.Span(-half.x, half.x), at.y + mRandom.Span(-half.y, half.y)};
        Trace("button " + monkeycheck::PathOf(object));
        Tap(PixelOf(canvas));
    }

    // A move the rules allow, as a player makes it: press the block, drag it over, let go over the target.
    // In the tutorial, most often the move or the tap its step asks for.
    void BoardMove() {
        const bool tutorial = UIManager::Instance()->IsTheUIShowing(TutorialsUI::NAME) && mRandom.Chance(0.8);
        if (tutorial && TutorialsUI::CurPutClickedPoint() >= 0) return TapCell(TutorialsUI::CurPutClickedPoint());
        std::optional<std::pair<int, int>> move = LegalMove();
        if (tutorial && TutorialsUI::CurPutDownPoint() >= 0 && TutorialsUI::CurPutUpPoint() >= 0)
            move.emplace(TutorialsUI::CurPutDownPoint(), TutorialsUI::CurPutUpPoint());
        if (!move) return Drag();
        const auto [from, to] = *move;
        const engine::Vec3 start = BoardDriver::CellPosition(from), end = BoardDriver::ReleasePoint(from, to);
        const Vec2 a = PixelOf({start.x, start.y}), b = PixelOf({end.x, end.y});
        Trace("move the block of cell " + std::to_string(from) + " to cell " + std::to_string(to));
        // Now and then the monkey waits for the landing: a legal move made while the board takes input lands.
        const bool watched = TakesInput() && mRandom.Chance(0.5);
        const int drops = mSeen["drops"];
        Down(a);
        Path(a, b, mRandom.Between(2, 8));
        Up(b);
        if (!watched) return;
        ++mSeen["watched-moves"];
        Drain();
        for (double t = 0; t < kInputSeconds && !Quitting() && mSeen["drops"] == drops; t += mLaunch->backend.step()) Frame();
        if (mSeen["drops"] == drops || mLastDrop != to)
            Violation("a legal move of the block on cell " + std::to_string(from) + " to cell " + std::to_string(to) +
                      " did not land (window " + Size(mWindow) + ")");
    }

    // The board takes a player's input now: settled, the player's turn, nothing over it, no prop aimed, no tutorial.
    bool TakesInput() const {
        if (!Settled() || !GameBlockOperation::Instance()->CanInput() || EndlessGameUI::IsUsingProp()) return false;
        if (GameLogic::Instance()->mGameState() != GamePlayState::Playing) return false;
        if (UIManager::Instance()->IsTheUIShowing(TutorialsUI::NAME) || monkeycheck::ScreenHolds()) return false;
        return monkeycheck::BoardCover().empty();
    }

    std::optional<std::pair<int, int>> LegalMove() {
        if (!GameReady()) return std::nullopt;
        const GameLogic* rules = GameLogic::Instance();
        const auto& cells = GameDrawManager::Instance()->mapList;
        std::vector<std::pair<int, int>> moves;
        for (int from = 0; from < 25; ++from) {
            const BlockInfo* info = cells[from]->info();
            if (!info || info->mType != BlcokType::Common) continue;
            for (int to = 0; to < 25; ++to)
                if (to != from && rules->IsCanPutOn(info, from, to)) moves.emplace_back(from, to);
        }
        if (moves.empty()) return std::nullopt;
        return moves[mRandom.Below(static_cast<int>(moves.size()))];
    }

    // A tap on a cell, most often one that holds a block (a bomb goes off; an aimed prop lands).
    void TapCell() {
        std::vector<int> occupied;
        if (GameReady())
            for (int i = 0; i < 25; ++i)
                if (GameDrawManager::Instance()->mapList[i]->info()) occupied.push_back(i);
        TapCell(!occupied.empty() && mRandom.Chance(0.8) ? occupied[mRandom.Below(static_cast<int>(occupied.size()))]
                                                         : mRandom.Below(25));
    }
    void TapCell(int cell) {
        Trace("tap cell " + std::to_string(cell));
        const BlockInfo* info = GameReady() ? GameDrawManager::Instance()->mapList[cell]->info() : nullptr;
        const bool bomb = info && info->mType != BlcokType::Common;
        // A bomb tapped while the board takes input goes off.
        const bool watched = bomb && TakesInput();
        const int blasts = mSeen["blasts"];
        Tap(Near(PixelOf(CellCanvas(cell)), 4));
        if (!watched) return;
        ++mSeen["watched-bombs"];
        Drain();
        Frames(2);
        if (mSeen["blasts"] == blasts)
            Violation("a tap on the bomb of cell " + std::to_string(cell) + " set nothing off (window " + Size(mWindow) + ")");
    }

    static Vec2 CellCanvas(int index) {
        if (!GameReady()) return {0, 0};
        const engine::Vec3 at = BoardDriver::CellPosition(index);
        return {at.x, at.y};
    }

    // ---- checks ----

    void Check() {
        ++mChecks;
        for (const std::string& fault : monkeycheck::LinkFaults()) Violation(fault);
        for (const std::string& fault : monkeycheck::ViewFaults()) Violation(fault);
        const std::string cover = Lasting([] { return monkeycheck::BoardCover(); });
        if (!cover.empty()) Violation("the board is covered at " + cover + " though the game goes on and no screen shows");
        const std::string input = Lasting([] {
            return GameBlockOperation::Instance()->CanInput() ? std::string() : "input";
        });
        if (!input.empty()) Violation("input stays off though the game goes on and no screen holds it (" + Busy() + ")");
        CheckSavedTurn();
        FlushLog();
    }

    // Every player's turn begins with a save, so a kill loses at most the move in progress: while the player
    // may move, the store's file holds the board on screen.
    void CheckSavedTurn() {
        const GameLogic* rules = GameLogic::Instance();
        const engine::KeyValueStore& store = engine::PlayerPrefs::Store();
        if (rules->mGameState() != GamePlayState::Playing || !rules->isCanInput() || PlayerData::Instance()->mIsNewTutorials() ||
            store.mode() != engine::KeyValueStore::Mode::ReadWrite || store.lastSaveFailed())
            return;
        const auto committed = monkeycheck::CommittedBoard(mStoreFile);
        if (!committed) return Violation("the store's file cannot be read beside the game");
        const std::string difference = monkeycheck::BoardDifference(*committed, monkeycheck::BoardText());
        if (!difference.empty())
            Violation("the player's turn is on but the store's file holds another board (a kill now loses more than the move in "
                      "progress): " + difference);
    }

    // A fault that counts only while the game goes on without a screen over it, and only when it lasts:
    // a closing dialog covers the board for its pop-out. Empty when it cleared.
    template <typename Probe>
    std::string Lasting(Probe probe) {
        const auto excused = [] {
            return !GameReady() || GameLogic::Instance()->mGameState() == GamePlayState::GameOver || monkeycheck::ScreenHolds();
        };
        std::string fault = excused() ? std::string() : probe();
        for (double t = 0; !fault.empty() && t < kInputSeconds && !Quitting(); t += mLaunch->backend.step()) {
            Frame();
            fault = excused() ? std::string() : probe();
        }
        return fault;
    }

    // The score of one game only grows.
    void WatchScore() {
        if (!PlayerData::HasInstance()) return;
        const int game = PlayerData::Instance()->GamePlayCount(), score = PlayerData::Instance()->mScore();
        if (game == mGame && score < mScore)
            Violation("the score dropped from " + std::to_string(mScore) + " to " + std::to_string(score) + " in game " +
                      std::to_string(game));
        if (game != mGame) ++mGames;
        mGame = game;
        mScore = score;
    }

    void FlushLog() {
        std::vector<std::string> logged;
        logged.swap(mLogged);
        for (const std::string& line : logged) Violation("error logged: " + line);
    }

    static std::string Busy() {
        if (!GameReady()) return "no game";
        const GameBlockOperation* drag = GameBlockOperation::Instance();
        return "OnAnimation " + std::to_string(GameDrawManager::OnAnimation()) + ", isCanInput " +
               (GameLogic::Instance()->isCanInput() ? "yes" : "no") + ", flight " + (drag->IsAnimation ? "yes" : "no") +
               ", dragging " + (drag->levelTileMove ? "yes" : "no");
    }

    // ---- output ----

    void Violation(const std::string& what) {
        ++mViolations;
        if (++mRepeats[what] > kRepeatsShown) return;
        std::fprintf(mOut, "violation: seed %llu event %llu: %s\n", static_cast<unsigned long long>(mOptions.seed),
                     static_cast<unsigned long long>(mEvent), what.c_str());
        // Each line reaches its reader at once, even from a run that is killed.
        std::fflush(mOut);
    }

    // Every save that reached the file, with the board it wrote: after a kill, the file holds the last one.
    void TraceSaves() {
        if (!mOptions.trace) return;
        const int commits = engine::PlayerPrefs::Store().commits();
        if (commits == mCommits) return;
        mCommits = commits;
        Trace("saved: " + Cells(monkeycheck::StoredBoard()));
    }

    // A board in one line: the saved form of each cell, "." for an empty one.
    static std::string Cells(const std::vector<std::string>& board) {
        std::string line;
        for (const std::string& cell : board) line += (line.empty() ? "" : " ") + (cell.empty() ? std::string(".") : cell);
        return line;
    }

    void Trace(const std::string& what) {
        if (!mOptions.trace) return;
        std::fprintf(mOut, "event %llu: %s\n", static_cast<unsigned long long>(mEvent), what.c_str());
        std::fflush(mOut);
    }

    void Summary() {
        for (const auto& [what, count] : mRepeats)
            if (count > kRepeatsShown)
                std::fprintf(mOut, "violation: seed %llu: %d more times: %s\n", static_cast<unsigned long long>(mOptions.seed),
                             count - kRepeatsShown, what.c_str());
        std::fprintf(mOut, "summary: monkey seed %llu: events %llu launches %d games %d frames %llu checks %llu violations %d\n",
                     static_cast<unsigned long long>(mOptions.seed), static_cast<unsigned long long>(mDone), mLaunches,
                     mGames, static_cast<unsigned long long>(mFrames), static_cast<unsigned long long>(mChecks), mViolations);
        std::string seen;
        for (const auto& [what, count] : mSeen) seen += " " + what + " " + std::to_string(count);
        std::fprintf(mOut, "seen:%s\n", seen.c_str());
    }

    static std::string Point(Vec2 pixel) {
        return "(" + std::to_string(static_cast<int>(pixel.x)) + ", " + std::to_string(static_cast<int>(pixel.y)) + ")";
    }
    static std::string Size(Vec2 window) {
        return std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y));
    }

    MonkeyOptions mOptions;
    std::FILE* mOut;
    MonkeyRandom mRandom;
    std::filesystem::path mStoreFile;
    std::filesystem::path mDataFolder;
    std::unique_ptr<Launch> mLaunch;
    Subscription mResumed, mDropped;
    Vec2 mWindow{};
    Vec2 mPointer{};
    bool mHeld = false;
    int mHeldEvents = 0;
    bool mFocusLost = false, mBackground = false, mPaused = false;
    double mUnsettled = 0;
    std::optional<Expected> mExpected;
    // The merge-number prop was used on a full board since the last move.
    bool mPropOnFullBoard = false;
    std::vector<std::string> mLogged;
    std::map<std::string, int> mRepeats;
    std::map<std::string, int> mSeen;
    std::map<std::string, bool> mShowing;
    std::uint64_t mEvent = 0, mDone = 0, mFrames = 0, mChecks = 0;
    int mLaunches = 0, mGames = 0, mViolations = 0;
    int mGame = -1, mScore = 0;
    // The cell the last dropped piece landed on.
    int mLastDrop = -1;
    // Saves seen so far in this launch.
    int mCommits = 0;
};

}  // namespace

int RunMonkey(const MonkeyOptions& options, std::FILE* out) {
    Monkey monkey(options, out);
    return monkey.Run();
}
