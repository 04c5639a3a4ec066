/*
 * Drives whole games of the rules simulation with the bot and no screens. Tuning numbers and the
 * tutorial script are read from JSON resources into a SimSetup, which then builds the simulation,
 * the search and the run's bookkeeping. One loop per game reads the simulation's state, makes a
 * single response to it and reads the state again, since each call plays its consequences out
 * before it returns. Counts reach the shared game record partly through hooks the simulation fires
 * and partly from the loop itself. An error that leaves the bot without a next step sets a stop
 * flag, which closes the current game and ends the run.
 */
#include "app/SimPlayer.h"

#include <string>

#include "app/BotReport.h"
#include "app/BotRun.h"
#include "app/BotSeeds.h"
#include "core/GameRandom.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "nlohmann/json.hpp"
#include "rules/GameData.h"

namespace {

// The first object under `data` that holds `key`, depth first; null when there is none.
const nlohmann::json* FindHolder(const nlohmann::json& data, const char* key) {
    // Returns the object around the key, not the key's value, so callers index it once more. An
    // object's own key wins over deeper ones: in {"a": {"k": 1}, "k": 2} a search for "k" gives
    // the outer object. The pointer leads into the caller's document, which must outlive it.
    if (data.is_object()) {
        if (data.contains(key)) return &data;
        for (const auto& [name, value] : data.items())
            if (const nlohmann::json* found = FindHolder(value, key)) return found;
    } else if (data.is_array()) {
        for (const auto& value : data)
            if (const nlohmann::json* found = FindHolder(value, key)) return found;
    }
    return nullptr;
}

std::optional<nlohmann::json> ReadJson(const std::string& path) {
    const std::optional<std::string> text = engine::ResourceFiles::ReadText(path);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, so a broken file and a
    // missing one both end as nullopt.
    nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded()) return std::nullopt;
    return data;
}

SimGame::Tuning ReadTuning(const nlohmann::json& data) {
    // The scene's GameData component over the defaults of the component itself.
    const GameData defaults;
    SimGame::Tuning tuning;
    // The type of the default decides the type value() returns, and a key absent from the JSON
    // keeps the component's default.
    tuning.bombCirLevel = data.value("BombCirLevel", defaults.BombCirLevel);
    tuning.bombVerHorCount = data.value("BombVerHorCount", defaults.BombVerHorCount);
    tuning.propBaseNum = data.value("PropBaseNum", defaults.PropBaseNum);
    tuning.propAdNum = data.value("PropAdNum", defaults.PropAdNum);
    tuning.timeComposeWaitUp = data.value("TimeComposeWaitUp", defaults.TimeComposeWaitUp);
    tuning.timeCreateWait = data.value("TimeCreateWait", defaults.TimeCreateWait);
    tuning.propDirectionInterval = data.value("PropDirectionInterval", defaults.PropDirectionInterval);
    return tuning;
}

SimGame::TutorialStep ReadStep(const nlohmann::json& data) {
    SimGame::TutorialStep step;
    for (const auto& block : data.value("CreateBlock", nlohmann::json::array())) {
        GenerateData placed;
        placed.index = block.value("index", -1);
        placed.mBlcokInfo.mLevel = block.value("level", std::uint8_t{0});
        placed.mBlcokInfo.mType = static_cast<BlcokType>(block.value("mType", static_cast<int>(BlcokType::Common)));
        // "dir" counts only when "dirFlag" is true. A block of {"index": 7, "level": 2} becomes an
        // unlinked Common block of level 2 for cell 7.
        if (block.value("dirFlag", false)) placed.mBlcokInfo.SetDir(static_cast<BlockDir>(block.value("dir", 0)), true);
        step.blocks.push_back(placed);
    }
    // -1 marks a cell the step doesn't use; FollowTutorial tells a tap from a drag by it.
    step.pressed = data.value("PutDownPoint", -1);
    step.dropped = data.value("PutUpPoint", -1);
    step.tapped = data.value("PutClickedPoint", -1);
    return step;
}

}  // namespace

SimSetup SimSetup::Load() {
    SimSetup setup;
    const std::optional<nlohmann::json> scene = ReadJson("Scene/Board.json");
    const nlohmann::json* tuning = scene ? FindHolder(*scene, "GameData") : nullptr;
    // Indexing a const json needs the key to exist, which FindHolder has just established.
    if (tuning) setup.tuning = ReadTuning((*tuning)["GameData"]);
    else engine::Debug::LogError("Scene/Board.json asset == null pls check the path");
    const std::optional<nlohmann::json> script = ReadJson("Prefabs/UI/TutorialsUI.json");
    const nlohmann::json* steps = script ? FindHolder(*script, "allStep") : nullptr;
    if (steps) {
        for (const auto& step : (*steps)["allStep"]) setup.tutorial.push_back(ReadStep(step));
    } else {
        engine::Debug::LogError("Prefabs/UI/TutorialsUI asset == null pls check the path");
    }
    return setup;
}

namespace {

// The bot on the rules alone: the screen bot's loop, with each answer given to the rules directly.
class SimPlayer {
public:
    // The hooks capture this, so the player must stay where it was built. They also read
    // mCirLevel, which is initialized after mGame, so none may fire before construction ends.
    SimPlayer(const SimSetup& setup, const AutoplayOptions& options)
        : mOptions(options),
          mRun(mOptions),
          mRecord(mRun.record()),
          mGame(setup.tuning, setup.tutorial,
                {[this](const ComposeData& merge) { mRun.CountMerge(&merge, mCirLevel); }, [this] { ++mRecord.propsUsed; },
                 [this] {
                     mRecord.revived = true;
                     ++mRecord.ultimateMade;
                 },
                 [this] { ++mRecord.propsEarned; }},
                options.videoSeconds),
          mSearch(setup.tuning.bombCirLevel, setup.tuning.bombVerHorCount),
          mCirLevel(setup.tuning.bombCirLevel) {}

    int Run() {
        if (mOptions.doubleScoreBox && mOptions.strength == BotStrength::Expert) mGame.OfferDoubleScoreBox();
        mGame.Boot();
        return mRun.Play([this](int game, bool last) { Play(game, last); }, [this] { return mStopped; });
    }

private:
    void Error(const std::string& what) { mRun.Error(what); }

    void Play(int game, bool last) {
        mRun.Start(game, mGame.InTutorial());
        // The bot's choices draw on a generator of their own, reseeded for each game, so how many
        // draws earlier games took doesn't matter.
        mRandom.seed(botseeds::ChoiceSeed(mOptions.seed, game));
        for (;;) {
            if (mStopped) return Stop();
            // The dialog of props earned is closed first, over the board or the game-over screen.
            if (mGame.RewardShown()) {
                // This has to come before the input test: TakesInput is false while the dialog
                // shows, and the loop would report that as an error.
                mGame.CloseReward();
                continue;
            }
            if (mGame.state() == GamePlayState::GameOver) {
                // The game-over screen: revive once when it is offered, then the next game.
                if (mGame.OffersRevive() && !mRecord.revived) {
                    mGame.Revive();
                    continue;
                }
                // The results are copied before StartNext, because PlayAgain starts again from
                // score 0.
                Settle();
                if (!last) StartNext(game);
                return;
            }
            if (!mGame.TakesInput()) {
                Error("the game asked nothing of the player: input is off");
                return Stop();
            }
            if (mGame.InTutorial()) {
                FollowTutorial();
                continue;
            }
            // Tutorial steps don't count towards this cap. Reaching it marks only this game
            // unfinished; mStopped stays false, so the next game still follows.
            if (mRecord.moves >= botseeds::kMaxMoves) {
                mRecord.unfinished = true;
                Settle();
                if (!last) StartNext(game);
                return;
            }
            TakeTurn();
        }
    }

    void Stop() {
        mRecord.unfinished = true;
        mStopped = true;
        Settle();
    }

    void Settle() {
        mRecord.score = mGame.score();
        mRecord.playCount = mGame.playCount();
        mRecord.trees = mGame.trees();
    }

    void StartNext(int game) {
        // Seeding must precede PlayAgain so that the new game's opening draws already come from
        // its own seed.
        GameRandom::Seed(botseeds::GameSeed(mOptions.seed, game + 1));
        mGame.PlayAgain();
    }

    void FollowTutorial() {
        const SimGame::TutorialStep* step = mGame.HandStep();
        // A tap takes precedence over a drag; a drag needs both of its cells.
        const bool done = step && (step->tapped >= 0   ? mGame.Tap(step->tapped)
                                   : step->pressed >= 0 && step->dropped >= 0 ? mGame.Move(step->pressed, step->dropped)
                                                                             : false);
        if (!done) {
            Error("the tutorial shows no step the player can follow");
            mStopped = true;
        }
    }

    void TakeTurn() {
        Check();
        if (mGame.BoxOffered()) {
            // Taking the box uses no move, and the loop looks at the state afresh before the bot
            // chooses.
            mGame.TakeBox();
            return;
        }
        const BotSearch::Action action = mSearch.Choose(mOptions.strength, mGame.board(), mGame.combo(), PropsAtHand(), mRandom);
        if (action.kind == BotSearch::Action::Kind::None) {
            Error("no action left, yet the game is not over");
            mStopped = true;
            return;
        }
        // Counted before the action is tried, so refused actions also bring the game nearer to the
        // cap.
        ++mRecord.moves;
        const double start = mGame.seconds();
        switch (action.kind) {
            case BotSearch::Action::Kind::Move:
                if (!mGame.Move(action.cell, action.target))
                    Error("drop of cell " + std::to_string(action.cell) + " on cell " + std::to_string(action.target) + " did not land");
                break;
            case BotSearch::Action::Kind::Tap: TapBomb(action.cell); break;
            case BotSearch::Action::Kind::Prop:
                if (!mGame.UseProp(action.prop, action.cell, true)) Error("the prop button did not open the choice of a cell");
                break;
            case BotSearch::Action::Kind::None: break;
        }
        // Only clock time spent inside the action is added: from 12.0 to 13.5 adds 1.5. Closing a
        // dialog, reviving and taking the box stay outside.
        mRecord.sequenceSeconds += mGame.seconds() - start;
        if (mOptions.trace)
            mOptions.trace(TraceLine(mRecord.game, mRecord.moves, action, mGame.board(), mGame.score(), mGame.combo(), mGame.trees(),
                                     {mGame.props(GamePropType::Number), mGame.props(GamePropType::Direction),
                                      mGame.videoProps(GamePropType::Number), mGame.videoProps(GamePropType::Direction)}));
    }

    void TapBomb(int cell) {
        // The kind is read before the tap, since the blast changes the board.
        const BlcokType kind = mGame.board()[cell] ? mGame.board()[cell]->mType : BlcokType::Common;
        if (!mGame.Tap(cell)) {
            Error("tap on the bomb of cell " + std::to_string(cell) + " set nothing off");
            return;
        }
        mRun.CountTap(kind);
    }

    // The props the strength plays with, as the screen bot counts them (rewarded videos are on).
    std::array<int, 2> PropsAtHand() const {
        std::array<int, 2> props{};
        if (mOptions.strength == BotStrength::Novice || !mGame.PropButtonsShown()) return props;
        for (GamePropType type : {GamePropType::Number, GamePropType::Direction}) {
            int& count = props[static_cast<int>(type)];
            count = mGame.props(type);
            // With one prop owned and one video use left, Expert counts 2 and a strength between
            // Novice and Expert counts 1.
            if (mOptions.strength == BotStrength::Expert) count += mGame.videoProps(type);
        }
        return props;
    }

    // Before every turn: the highest level on the board.
    void Check() {
        for (const auto& cell : mGame.board())
            if (cell && cell->mType == BlcokType::Common) mRun.CountHighest(cell->mLevel);
    }

    // Declaration order matters here: mRun is built from mOptions, and mRecord refers into mRun.
    AutoplayOptions mOptions;
    BotRun mRun;
    BotGameRecord& mRecord;
    SimGame mGame;
    BotSearch mSearch;
    int mCirLevel;
    BotSearch::Random mRandom;
    bool mStopped = false;
};

}  // namespace

int RunSimAutoplay(const SimSetup& setup, const AutoplayOptions& options) {
    SimPlayer player(setup, options);
    return player.Run();
}
