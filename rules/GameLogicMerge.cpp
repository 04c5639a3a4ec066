// GameLogic: placement, the merge chains, bombs and props.
#include <algorithm>
#include <any>
#include <optional>
#include <string>

#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "engine/Log.h"
#include "rules/BoardView.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/GenerateData.h"

// ---- placement ----

int GameLogic::GetBlockCognateMapIndex(const BlockInfo* info, int index) const {
    return BoardRules::GetBlockCognateMapIndex(info, index);
}

bool GameLogic::IsCanPutOn(const BlockInfo* info, int index, int target) const {
    return BoardRules::IsCanPutOn(ReadBoard(), info, index, target);
}

// ---- merges ----

void GameLogic::OnPutChess(int index, const BlockInfo* blockInfo) {
    // Reached for a moved block and again for each block a player-chain merge makes. After a merge
    // on cell 12 the search has already put 12 back, so this adds a second copy; it is harmless,
    // as copies are examined one at a time.
    _waitForCheck.push_back(index);
    if (const int partner = GetBlockCognateMapIndex(blockInfo, index); partner != -1) _waitForCheck.push_back(partner);
    std::sort(_waitForCheck.begin(), _waitForCheck.end());
    ContinuePlayerChain();
}

void GameLogic::ContinuePlayerChain() {
    if (SortCheckChess(false)) return;
    // isMerage holds for the whole chain, so the streak breaks only on a move without any merge.
    // Two merges in one chain take the counter from 3 to 5, while a move without one sets it to 0.
    if (!isMerage) mCombo = 0;
    Send(MessageID::GAME_MERGE_COMPOSE);
    OnRoundEnemy();
}

void GameLogic::OnGeneratePutOn(int index, const BlockInfo* blockInfo) {
    // Set before the search so that a save made during this chain resumes it as an automatic one.
    isAuto = 1;
    _waitForCheck.push_back(index);
    if (const int partner = GetBlockCognateMapIndex(blockInfo, index); partner != -1) _waitForCheck.push_back(partner);
    std::sort(_waitForCheck.begin(), _waitForCheck.end());
    ContinueAutoChain();
}

void GameLogic::ContinueAutoChain() {
    // When this chain ends without a merge the combo counter is left alone, because the streak is
    // judged by the player's moves.
    if (SortCheckChess(true)) return;
    Send(MessageID::GAME_MERGE_COMPOSE);
    // Cleared before OnRoundMe, which may save the game.
    isAuto = 0;
    OnRoundMe();
}

bool GameLogic::WaitingForTheView() const { return !mIsCanInput && mPlayState == GamePlayState::Playing; }

void GameLogic::OnPutComposeFinish(int index) {
    if (!BoardRules::IsCell(index)) {
        engine::Debug::LogError("Error index = " + std::to_string(index));
    } else if (const BlockInfo* info = CellInfo(index); info == nullptr) {
        engine::Debug::LogError("OnPutComposeFinish Error index = " + std::to_string(index));
    } else {
        OnPutChess(index, info);
        return;
    }
    // A merge that ended without its block still ends: the chain goes on without that cell. Out of turn
    // (no chain waits for the view) the report is dropped.
    if (WaitingForTheView()) ContinuePlayerChain();
}

void GameLogic::OnAutoComposeFinish(int index) {
    const BlockInfo* info = CellInfo(index);
    if (info != nullptr) {
        OnGeneratePutOn(index, info);
        return;
    }
    engine::Debug::LogError("OnAutoComposeFinish Error index = " + std::to_string(index));
    if (WaitingForTheView()) ContinueAutoChain();
}

void GameLogic::OnGenerateBlockFinish(int index) {
    // From here the piece's cells travel in _waitForCheck; kept in both lists, they would be saved
    // twice.
    _landingPiece.clear();
    if (BoardRules::IsCell(index)) {
        OnGeneratePutOn(index, CellInfo(index));
        return;
    }
    engine::Debug::LogError("Error index = " + std::to_string(index));
    if (WaitingForTheView()) {
        isAuto = 1;
        ContinueAutoChain();
    }
}

// Returns true when one merge was posted and the chain must wait for the view, false when the
// search ends without one. If cell 7 is examined first and has a group of two, it is dropped and
// the loop goes on; a group of four at 12 is then posted and 12 stays pending, since the new block
// may merge again.
bool GameLogic::SortCheckChess(bool autoChain) {
    // One reading serves the whole loop, because the function returns right after posting a merge.
    const MapsInfo board = ReadBoard();
    while (!_waitForCheck.empty()) {
        std::vector<GenerateData> candidates;
        for (int entry : _waitForCheck) {
            if (!BoardRules::IsCell(entry)) {
                engine::Debug::LogError("SortCheckChess error index = " + std::to_string(entry));
                return false;
            }
            if (board[entry] != nullptr) candidates.push_back(GenerateData{*board[entry], entry});
        }
        // Pending cells can outlive their blocks when a merge uses them up. Once only empty ones
        // remain they are cleared, so none is carried into the next chain or the save.
        if (candidates.empty()) {
            _waitForCheck.clear();
            return false;
        }
        // The choice follows the ordering of GenerateData, not the position in the list; on a tie
        // the earlier entry wins.
        const int examined = std::min_element(candidates.begin(), candidates.end())->index;
        std::vector<int> group;
        CheckMatchs(examined, group);
        // Removes a single copy, and must come before the size test: a cell with too small a group
        // would otherwise be picked again forever.
        _waitForCheck.erase(std::find(_waitForCheck.begin(), _waitForCheck.end(), examined));
        if (group.size() < 3) continue;

        ComposeData data;
        data.mComposeIndexs = std::move(group);
        data.mTargetIndex = examined;
        // Reads the group and the target from data, so both are filled in first.
        data.mBlcokType = GetGenerateaChessType(data);
        data.mCombCount = NextComb();
        // The chain is brought up to date before the view hears of the merge, so a view that
        // finishes at once finds it ready.
        _waitForCheck.push_back(examined);
        isMerage = true;
        Send(autoChain ? MessageID::GAME_AUTO_COMPOSE_BLOCKWIN : MessageID::GAME_COMPOSE_BLOCKWIN, {data});
        return true;
    }
    return false;
}

int GameLogic::NextComb() {
    // Counts the merge when it is posted, not when the view finishes it. At the cap, 99999 stays
    // 99999, so the addition cannot overflow.
    mCombo = std::min(mCombo + 1, kMostComb);
    return mCombo;
}

void GameLogic::CheckMatchs(int index, std::vector<int>& matchs) const {
    if (!BoardRules::IsCell(index)) return;
    BoardRules::CheckMatchs(ReadBoard(), index, matchs);
}

BlcokType GameLogic::GetGenerateaChessType(ComposeData& data) const {
    const GameData* tuning = GameData::Instance();
    // The final true admits line bombs as a result; the merge-number prop passes false.
    return BoardRules::MergeResult(ReadBoard(), data, tuning->BombCirLevel, tuning->BombVerHorCount, true);
}

BlcokType GameLogic::GetGenerateaChessShapeType(const std::vector<int>& composeIndexs) const {
    return BoardRules::GetGenerateaChessShapeType(composeIndexs);
}

BlcokType GameLogic::GetGenerateaChessTypeByProp(ComposeData& data) const {
    const GameData* tuning = GameData::Instance();
    return BoardRules::MergeResult(ReadBoard(), data, tuning->BombCirLevel, tuning->BombVerHorCount, false);
}

void GameLogic::CheckBombMatch(int index, std::vector<int>& composeIndexs) const {
    if (!BoardRules::IsCell(index)) return;
    BoardRules::CheckBombMatch(ReadBoard(), index, composeIndexs);
}

// ---- bombs and props ----

void GameLogic::OnUseDirBomb(int index, BlcokType blcokType) {
    if (!BoardRules::IsCell(index)) return;
    ComposeData data;
    data.mComposeIndexs = BoardRules::DirBombCells(ReadBoard(), index, blcokType);
    data.mTargetIndex = index;
    data.mBlcokType = blcokType;
    // A line blast raises the combo counter as a merge does.
    data.mCombCount = NextComb();
    Send(MessageID::GAME_COMPOSE_BOMBDIR, {data});
}

void GameLogic::OnUseUltimateBomb(int index, bool autoBlast) {
    if (!BoardRules::IsCell(index)) return;
    ComposeData data;
    CheckBombMatch(index, data.mComposeIndexs);
    data.mTargetIndex = index;
    // Circle and ultimate blasts are both posted under this kind; autoBlast changes only the
    // message, and with it which finish event is expected.
    data.mBlcokType = BlcokType::UltimateBomb;
    // The current counter is passed on without being raised, unlike in a line blast.
    data.mCombCount = mCombo;
    Send(autoBlast ? MessageID::GAME_AUTO_COMPOSE_BOMBCIR : MessageID::GAME_COMPOSE_BOMBCIR, {data});
}

void GameLogic::OnUseFunChess(int index, BlcokType blcokType) {
    if (CellInfo(index) == nullptr) return;
    OnUseDirBomb(index, blcokType);
}

void GameLogic::OnUseProp(GamePropType type, int index) {
    std::optional<std::vector<int>> cells = BoardView::Current()->PropCells(type, index);
    // Leaves before input is turned off: no message is sent in this case, so no finish report
    // would come to turn it on again.
    if (!cells) return;
    ComposeData data;
    data.mComposeIndexs = std::move(*cells);
    data.mTargetIndex = index;
    // Only this prop makes a block, so only it needs a result kind and adds to the combo.
    if (type == GamePropType::Number) {
        data.mBlcokType = GetGenerateaChessTypeByProp(data);
        data.mCombCount = NextComb();
    }
    // Input goes off before the view hears of the prop: a sweep over an empty board gives it back at once.
    ChangeInputState(false);
    Send(MessageID::GAME_USE_PROP, {data, type});
}

void GameLogic::OnUsePropFinish(GamePropType type, int index) {
    // Direction returns the turn to the player with no opponent's piece. Number continues as a
    // player chain from the block it made, so further merges and then the opponent's turn follow.
    if (type == GamePropType::Direction) StartPlayerTurn();
    else if (type == GamePropType::Number) OnPutComposeFinish(index);
}

// Setting off a bomb by a tap counts as the player's move, so the opponent is next.
void GameLogic::OnPutonBombComposeFinish() { OnRoundEnemy(); }

void GameLogic::OnDirBombComposeFinish() { OnRoundEnemy(); }

void GameLogic::OnAutoBombComposeFinish() {
    // An empty board offers the player nothing to move, so a piece is drawn first; otherwise the
    // player goes on at once.
    if (BoardView::Current()->IsEmpty()) OnRoundEnemy();
    else StartPlayerTurn();
}
