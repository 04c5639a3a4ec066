#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/IObserver.h"
#include "core/MonoSingleton.h"
#include "core/PlayerData.h"
#include "engine/Handle.h"
#include "rules/BlockInfo.h"
#include "rules/BlockTypes.h"
#include "rules/BoardRules.h"
#include "rules/ComposeData.h"
#include "rules/GameProp.h"

// The referee of one endless game: placement, merge chains, the two turns, bombs and props, the hint
// search and the saved game. It decides on the board view's cells and tells the view what to play.
class GameLogic : public MonoSingleton<GameLogic> {
public:
    // Cells still to be examined by the current merge chain; may hold duplicates.
    std::vector<int> _waitForCheck;
    // Set when a merge has been found since the player's last move.
    bool isMerage = false;
    // 1 while the current chain was started by a generated piece.
    int isAuto = 0;
    // Start of the current idle period, in seconds of game time (hint timer).
    float currentTime = 0;
    // Whether a hint is on screen.
    bool isOpenHint = false;
    // The props inventory of the game in progress.
    GameProp mGameProp;
    // Starting score and tree count of the next new game (0 except for a replay).
    int initScore = 0;
    int initTreeNum = 0;

    // The rules' input gate: false while the rules are busy or the game is over.
    bool isCanInput() const { return mIsCanInput; }
    // The state of the game in progress.
    GamePlayState mGameState() const { return mPlayState; }
    // Copy of the profile score.
    int mScore() const { return _score; }
    void SetmScore(int value) { _score = value; }
    // The highest combo counter: far beyond any streak (each merge of one takes a move), and low enough that the
    // points of a merge, and of the chains the bot foresees, stay within an int.
    static constexpr int kMostComb = 99999;
    // The combo counter.
    int mCombCount() const { return mCombo; }
    void SetmCombCount(int value) { mCombo = value; }

    // ---- lifecycle ----

    // Loads the saved game, subscribes to the view's events and begins or resumes a game.
    void EnterGame();
    // Subscribes the rules to the events of the profile, the board view and the drag controller.
    void RegistEvent();
    // Unsubscribes the rules' own handlers.
    void ExitGame();
    // Unsubscribes the rules' own handlers (the props' save listener stays).
    void RemoveEvent();
    // Once per launch: the tutorial, a new game or the saved game, by the saved state.
    void BeginGame();
    // Starts a new game: score, play count, props, opening board.
    void NewGame();
    // Starts over with a starting score and tree count (play again, video replay, restart).
    void ResetGame(int score, int tree);
    // Forgets the game in progress: input, chain, score copy and combo counter.
    void ClearData();
    // Puts the saved board back; the chain it was in resumes when the board is placed.
    void ResumeGame();
    // The first game after the tutorial.
    void FirstEnterGame();
    // After the revive video, in a game that is over: the game is in play again, with an ultimate bomb on one
    // of the nine inner cells.
    void ReviveGame();
    // Sets the state; GameOver also turns input off.
    void ChangeGameState(GamePlayState state);
    // Sets the input gate.
    void ChangeInputState(bool flag);
    // Follows the profile's score.
    void OnUpdateScore(int score);
    // Restarts the idle timer and forgets an open hint.
    void InitHint();
    void CloseHint();

    // ---- placement ----

    // The partner's cell of a block described by info standing on index, or -1 for an alone block.
    int GetBlockCognateMapIndex(const BlockInfo* info, int index) const;
    // Whether the block (with its partner) standing on index may be moved to stand on target.
    bool IsCanPutOn(const BlockInfo* info, int index, int target) const;

    // ---- merges ----

    // Starts or continues the player chain at a cell.
    void OnPutChess(int index, const BlockInfo* blockInfo);
    // Starts or continues the generated-piece chain at a cell.
    void OnGeneratePutOn(int index, const BlockInfo* blockInfo);
    // A player-chain merge finished on that cell.
    void OnPutComposeFinish(int index);
    // An automatic merge finished on that cell.
    void OnAutoComposeFinish(int index);
    // The opponent's piece is placed; index is its first block's cell.
    void OnGenerateBlockFinish(int index);
    // Finds and posts at most one merge among the pending cells.
    bool SortCheckChess(bool autoChain);
    // Flood fill of equal Common blocks from a cell, depth first.
    void CheckMatchs(int index, std::vector<int>& matchs) const;
    // The kind (and level) a merge makes, by the target block and the group size.
    BlcokType GetGenerateaChessType(ComposeData& data) const;
    // The line bomb a group makes, by its extent.
    BlcokType GetGenerateaChessShapeType(const std::vector<int>& composeIndexs) const;
    // The merge result of the merge-number prop: never a line bomb.
    BlcokType GetGenerateaChessTypeByProp(ComposeData& data) const;
    // The cell and its occupied surrounding cells, in blast order.
    void CheckBombMatch(int index, std::vector<int>& composeIndexs) const;

    // ---- turns ----

    // The player's move ended on that cell.
    void OnPutOn(int index);
    // The opponent's turn: one new piece.
    void OnRoundEnemy();
    // Draws the opponent's piece and posts it.
    void OnGenerate();
    // The player's turn: game over or input back on.
    void OnRoundMe();
    // Whether the player has no move left.
    bool CheckGameOver() const;
    // The opening board of a new game was placed.
    void OnInitGenerateBlockFinish();
    // A tutorial step's board was placed.
    void OnTutorialsGenerateBlockFinish();
    // The first game's board after the tutorial was placed.
    void OnNewTutorialsGenerateBlockFinish();

    // ---- bombs and props ----

    // A line bomb goes off on that cell.
    void OnUseDirBomb(int index, BlcokType blcokType);
    // A circle or ultimate bomb goes off on that cell; autoBlast when set off by another blast or the revive.
    void OnUseUltimateBomb(int index, bool autoBlast);
    // Sets off the line bomb on a cell that holds a block.
    void OnUseFunChess(int index, BlcokType blcokType);
    // Applies a prop to a tapped cell.
    void OnUseProp(GamePropType type, int index);
    // What follows the end of a prop.
    void OnUsePropFinish(GamePropType type, int index);
    // A tapped circle blast finished.
    void OnPutonBombComposeFinish();
    // The line blasts finished.
    void OnDirBombComposeFinish();
    // A chained or revive circle blast finished.
    void OnAutoBombComposeFinish();

    // ---- hints ----

    // Looks for one good action on a scratch board and shows it.
    void HintOperation();
    // Shows a found hint.
    void OnSendMsgByHint(const std::vector<int>& result);

    // ---- saved game ----

    // Writes the state, the combo counter, the pending checks and the chain kind.
    void SaveData();
    // Reads them back, then the props; the pending cells come back each once, and only cells of the board.
    void LoadData();
    // The pending-check list as text: each cell followed by a colon.
    static std::string GetStrByList(const std::vector<int>& checkList);
    // Reads that text back, skipping empty or malformed pieces.
    static std::vector<int> GetWaitForCheckByStr(const std::string& str);
    void ClearGameData() {}
    void CheckMaps() {}
    // Posts the saved board to the view.
    void OnResumeInitBlock();
    // The saved board was placed: the interrupted chain or the right turn follows.
    void OnResumeInitBlockFinish();
    // Resumes an interrupted player chain.
    void OnResumePut();
    // Resumes an interrupted generated-piece chain.
    void OnResumeGeneratePut();

    void Update() override;
    void OnDestroy() override;

private:
    // Sends a notification through the message center.
    static void Send(std::uint32_t msgID, const MessageContent& content = {});
    // The records of the board view's cells.
    MapsInfo ReadBoard() const;
    // The record on a cell, or null for an empty cell or a number that is no cell.
    BlockInfo* CellInfo(int index) const;
    // Lays out the 5 x 5 board and empties its cells.
    void LayOutBoard();
    // Gives the turn to the player: input on, and the game saved so a killed process loses at most this move.
    void StartPlayerTurn();

    // Finds the next merge of the player chain, or ends the chain with the opponent's turn.
    void ContinuePlayerChain();
    // Finds the next merge of the generated-piece chain, or ends the chain with the player's turn.
    void ContinueAutoChain();
    // A game in play whose input is off: a chain or a prop waits for the view to report its end.
    bool WaitingForTheView() const;
    // The cells of the opponent's piece while the view is still placing it.
    std::vector<int> _landingPiece;
    bool mIsCanInput = false;
    GamePlayState mPlayState = GamePlayState::None;
    int _score = 0;
    int mCombo = 0;
    // The combo counter after one more merge, kept to kMostComb.
    int NextComb();
    // The rules' subscriptions to the view's and the profile's events while a game runs.
    std::vector<Subscription> _subscriptions;
    // The profile whose save event carries the props' listener, and that listener.
    engine::Handle<PlayerData> mPropSaveProfile;
    Subscription mPropSave;
};
