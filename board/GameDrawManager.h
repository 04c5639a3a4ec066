#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelTile.h"
#include "board/MapData.h"
#include "core/Event.h"
#include "core/IObserver.h"
#include "core/MonoSingleton.h"
#include "engine/Math.h"
#include "rules/BlockTypes.h"
#include "rules/ComposeData.h"
#include "rules/GenerateData.h"

class BlockTile;

// The board view: the 25 cells, their layout and queries, and the sequences that play out what
// the rules decided, reporting each end through the static events below.
class GameDrawManager : public MonoSingleton<GameDrawManager>, public IObserver {
public:
    std::map<int, MapData> MapDataList;
    int levelHorizontalNum = 0;
    int levelVerticalNum = 0;
    engine::Vec2 CentorPositionInScene;
    std::vector<LevelTile*> mapList;
    std::vector<int> lastChooseBg;
    // Number of view sequences now running (one count for each game).
    static int& OnAnimation();
    // Counts one running sequence in OnAnimation for as long as it lives: a sequence holds one from its start,
    // so a sequence stopped half-way (its object disabled or destroyed) gives input back too.
    class OnAnimationScope {
    public:
        OnAnimationScope() { ++OnAnimation(); }
        ~OnAnimationScope() { --OnAnimation(); }
        OnAnimationScope(const OnAnimationScope&) = delete;
        OnAnimationScope& operator=(const OnAnimationScope&) = delete;
    };
    // The finish callback of the merge-number prop in progress.
    Event<int> eventGameUsePropFinish;
    int ComposesCount = 0;
    // The pending line-blast finish sequence.
    std::optional<engine::CoroutineHandle> corGameMapBombDirFinish;
    // The blasts of one chain: the first blast names the event that reports the chain's end, and the
    // chain ends when every blast it set off has ended, so the rules hear of it once, when all is quiet.
    struct BlastChain {
        Event<>* report = nullptr;
        int pending = 0;
    };
    // The chain now running, if any.
    std::shared_ptr<BlastChain> blastChain;
    // Holds one blast in the running chain (or starts a chain reported by the given event) for as long as it
    // lives, as OnAnimationScope holds a sequence. Finish ends the blast, and the chain's last blast reports the
    // chain's end; a blast stopped half-way only leaves its own chain, so a new board's chain never counts it.
    class BlastChainScope {
    public:
        BlastChainScope(GameDrawManager& board, Event<>* report);
        ~BlastChainScope() { Leave(false); }
        BlastChainScope(const BlastChainScope&) = delete;
        BlastChainScope& operator=(const BlastChainScope&) = delete;
        void Finish() { Leave(true); }

    private:
        void Leave(bool finished);
        GameDrawManager& mBoard;
        std::shared_ptr<BlastChain> mChain;
    };
    // Cells the hint on screen marked; none once it is closed.
    std::optional<std::vector<int>> hitList;
    int scoredouble = 1;
    bool canRevive = true;
    bool TipNewRecord = true;
    static inline const std::string key_mapdata = "Map_EndlessGame_index{0}";
    static inline const std::string key_mapdataRevive = "Map_EndlessGame_Revive";

    // The ends of the board's sequences, one set for each game.
    static Event<>& eventGameMapInitBlockFinish();
    static Event<int>& eventGameMapBlockFinish();
    static Event<int>& eventGameMapComposeFinish();
    static Event<int>& eventGameMapAutoComposeFinish();
    static Event<>& eventGameMapBombCirFinish();
    static Event<>& eventGameMapAutoBombCirFinish();
    static Event<>& eventGameMapBombDirFinish();
    static Event<>& eventResumeInitBlockFinish();
    static Event<BlcokType>& eventCreatePlant();
    static Event<>& eventTutorialsGenerateBlockFinish();
    static Event<>& eventTutorialsInitGameBlockFinish();

    // ---- set-up and layout ----

    // Registers the board view with the message center and its save on the profile's save event.
    void Initialize();
    // The geometry of an x-column, y-row grid; a repeated call with the same size keeps it.
    std::map<int, MapData>& UpdateMapData(int x, int y);
    // The point the grid is centred on.
    engine::Vec2 CountGridCenter();
    // Creates or re-uses the cell objects for the current geometry and empties every cell.
    void DrawBG();
    // The centre cell, or none.
    LevelTile* GetCenterPos() const;
    // The cell at idx, or none outside the board.
    LevelTile* GetLevelTileByIndex(int idx) const;
    // Puts a block record on a cell with its creation shown.
    void PutBlockTile(int index, std::shared_ptr<BlockInfo> info);
    // Fades the whole board in or out.
    void DoBlockIn();
    void DoBlockOut();

    // ---- queries ----

    // The cells without a block view, in board order.
    std::vector<LevelTile*> GetNullTile() const;
    // No cell has a block view.
    bool MapIsNull() const;
    // Some cell holds an alone block.
    bool HaveAloneBlock() const;
    // No view sequence runs.
    bool CanInput() const { return OnAnimation() <= 0; }
    bool CanRevive() const { return canRevive; }

    // ---- clean-up ----

    // The linked partner's cell of the block on idx (and the link's direction), or -1.
    int GetDirIndex(int idx, BlockDir& dir) const;
    // Removes a cell's link bits, its arm closing.
    void MapTileClearData(int idx);
    // Removes a cell's link bits, its arm breaking at once.
    void MapTileClearDataImmediate(int idx);
    // Empties a cell and unlinks its partner.
    void ClearBlockTile(int idx);
    // New-game values: revive allowed, record notice allowed, single score; the trees go.
    void ClearData();
    void IniData(bool canrevive);
    // Moves a record between cells without the creation animation, emptying the source unless it is
    // one of the move's two destinations.
    void MoveBlockTile(int fromIdx, int toIdx, std::shared_ptr<BlockInfo> todata, int to1, int to2);

    // ---- highlight and hint ----

    // Highlights the cells a piece would take (-1 for none), clearing earlier highlights; not in the tutorial.
    void MapBGChoose(int bg0, int bg1);
    void MapBGChooseTutorials(int bg0, int bg1);
    void MapBGStateByIdx(int idx);
    // Closes a shown hint: the rules' idle clock restarts and the hinted blocks rest.
    void CloseHint();

    // ---- sequences ----

    // Places every generated block with its creation shown.
    void GenerageBlockTile(const std::vector<GenerateData>& result);
    // Applies a merge record to the board.
    void MapCompose(const ComposeData& data);
    // A copy of a record without links, as a block view under the compose parent.
    BlockTile* CreateComposeItem(std::shared_ptr<BlockInfo> info, const MapData& mapdata);
    int ScoreComposeTimes(int comboCount, int lv, int num) const;
    // The levels of the Common blocks a blast takes, times the score factor.
    int ScoreRemove(const ComposeData& data) const;
    // Adds to the player's score and raises the new-record notice once per game.
    void UpdateScore(int score);
    void SetScoreDouble(bool state);
    // The special block on a cell, as a copy with its cell, or none.
    std::optional<GenerateData> MapUseBombDir(int idx) const;
    // The line blast of a record.
    void MapUseBombDir(const ComposeData& data);

    // ---- save ----

    // Writes every cell and the revive flag.
    void SaveMapData();
    void SaveMapData(const std::vector<LevelTile*>& alltile);
    // The cells in saved form, "level,kind,links" or empty; a link only one block of its pair still holds is left out.
    std::vector<std::string> AllBlockInfoToString(const std::vector<LevelTile*>& alltile) const;
    std::vector<std::shared_ptr<BlockInfo>> AllBlockInfo(const std::vector<LevelTile*>& alltile) const;
    void SaveRevive();
    bool GetRevive() const;
    // The saved occupied cells among the first count, impossible values repaired or dropped.
    std::vector<GenerateData> GetMapData(int count) const;

    // ---- notifications ----

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    void OnDestroy() override;

private:
    // A pool object lent to a sequence: it goes back to the pool when handed back, or when the sequence ends
    // or is stopped before that.
    class PoolLoan {
    public:
        explicit PoolLoan(engine::GameObject* object) : mObject(object) {}
        ~PoolLoan() { GiveBack(); }
        PoolLoan(const PoolLoan&) = delete;
        PoolLoan& operator=(const PoolLoan&) = delete;
        engine::GameObject* get() const { return mObject.get(); }
        void GiveBack();

    private:
        engine::Handle<engine::GameObject> mObject;
    };

    void PlaceAtOnce(const MessageContent& content, Event<>& finished);
    void OnInitGenerateBlock(const MessageContent& content);
    void OnResumeInitBlock(const MessageContent& content);
    void OnMergeCompose();
    void OnHint(const MessageContent& content);
    void OnRevive(const MessageContent& content);
    void OnUseProp(const MessageContent& content);
    void OnBombDir(const MessageContent& content);
    // The cell of idx with its record's links dropped, or null (logged) when it is off the board or empty.
    LevelTile* LinkedCell(int idx);
    engine::Coroutine PlayGenerate(std::vector<GenerateData> piece);
    // The merge sequence: the copies fly onto the target, the target lands with its new look, the end is reported.
    engine::Coroutine PlayCompose(Event<int>* callback, MessageContent content);
    // Hides the target's view behind a copy of it standing in its place; the copy's object, or null.
    engine::GameObject* ShowTargetCopy(LevelTile& target);
    // Sends a copy of every other block of the group flying onto the target; the longest flight in seconds.
    float FlyCopies(const ComposeData& data, const LevelTile& target, bool trail);
    // Adds the merge's score and announces it over the target.
    void AddComposeScore(const ComposeData& data, LevelTile& target, int levelBefore);
    // The copies have landed: the target shows its new look, with the merge's sound and effects.
    void LandCompose(const ComposeData& data, LevelTile& target, PoolLoan& targetCopy, int levelBefore, bool propMerge);
    // Reports the merge's end to whoever asked for it.
    void ReportCompose(Event<int>* callback, const ComposeData& data);
    // A circle blast, one of the chain reported by the given event.
    engine::Coroutine MapUseBomb(ComposeData data, Event<>* report);
    engine::Coroutine GameMapBombDirFinish();
    engine::Coroutine PlayBreakLink(GamePropType type, ComposeData data);
    void ClearAndChain(const ComposeData& data, bool logEmpty);
    void BurstOnBlocks(const ComposeData& data);
    engine::GameObject* SpawnEffect(const std::shared_ptr<engine::Template>& effect, engine::GameObject* like);
    void PlaySound(const std::string& name) const;
    int TreeNum() const;
    Subscription mSaveSubscription;
    // The merge-number prop's report of its end to the rules.
    Subscription mPropFinish;
};
