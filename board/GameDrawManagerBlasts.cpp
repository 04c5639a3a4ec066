// The board view's blasts (circle, line, revive) and the break-link prop's sweep.
#include <utility>

#include "board/BlockTile.h"
#include "board/BoardMessages.h"
#include "board/EffectBoom.h"
#include "board/GameDrawManager.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/GlobalConst.h"

namespace {

// Build-up of a circle blast before it goes off, and the aftermath before it reports its end.
constexpr float kCircleFuse = 1.85f;
constexpr float kCircleAftermath = 1.0f;
// Quiet time after the last line blast of a chain before its one finish event.
constexpr float kLineQuiet = 0.5f;

bool IsLineBomb(BlcokType type) { return type == BlcokType::BombHor || type == BlcokType::BombVer; }

bool IsCircleBomb(BlcokType type) { return type == BlcokType::BombCir || type == BlcokType::UltimateBomb; }

}  // namespace

// Hands out a copy because ClearAndChain empties the cell right afterwards. An ordinary block, an
// empty cell and an index off the board give none.
std::optional<GenerateData> GameDrawManager::MapUseBombDir(int idx) const {
    const LevelTile* cell = GetLevelTileByIndex(idx);
    const BlockInfo* record = cell ? cell->info() : nullptr;
    if (!record || !(IsLineBomb(record->mType) || IsCircleBomb(record->mType))) return std::nullopt;
    GenerateData found;
    found.index = idx;
    found.mBlcokInfo = *record;
    return found;
}

// Needs the block views, so it has to run before ClearAndChain takes them away; the target is left
// out because it has an effect of its own.
void GameDrawManager::BurstOnBlocks(const ComposeData& data) {
    GameData* tuning = GameData::Instance();
    for (int idx : data.mComposeIndexs) {
        const LevelTile* cell = GetLevelTileByIndex(idx);
        if (idx == data.mTargetIndex || !cell || !cell->mBlockTile) continue;
        engine::GameObject* burst = SpawnEffect(tuning->EffBoomBlock, cell->mBlockTile->gameObject());
        auto* boom = burst ? burst->GetComponent<EffectBoom>() : nullptr;
        const int level = cell->info() ? cell->info()->mLevel : 0;
        // A block of level 3 gets MatBox[2]; below level 2 the effect's material is left as it is.
        if (boom && level >= 2 && static_cast<std::size_t>(level) < tuning->MatBox.size()) boom->SetMaterial(tuning->MatBox[level - 1]);
    }
}

void GameDrawManager::ClearAndChain(const ComposeData& data, bool logEmpty) {
    // Scored first, while the records of the blasted blocks are still on the board.
    const int score = ScoreRemove(data);
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_ADDSCORE, {GetLevelTileByIndex(data.mTargetIndex), score});
    UpdateScore(score);
    // The target goes before the loop, so that the bomb now exploding is no longer found as a
    // special block should its own index be in the list.
    ClearBlockTile(data.mTargetIndex);
    std::vector<std::optional<GenerateData>> caught;
    for (int idx : data.mComposeIndexs) {
        if (auto special = MapUseBombDir(idx)) caught.push_back(special);
        ClearBlockTile(idx);
    }
    // Caught bombs go off only after the cells are empty: a blast they start finds nothing left of
    // this one, so two bombs in each other's reach cannot set each other off again.
    for (const auto& special : caught) {
        if (!special) {
            if (logEmpty) engine::Debug::LogError("诡异的为空了");
            continue;
        }
        const BlcokType kind = special->mBlcokInfo.mType;
        if (IsLineBomb(kind)) GameLogic::Instance()->OnUseDirBomb(special->index, kind);
        else GameLogic::Instance()->OnUseUltimateBomb(special->index, true);
    }
}

GameDrawManager::BlastChainScope::BlastChainScope(GameDrawManager& board, Event<>* report) : mBoard(board) {
    // Only the blast that opens the chain chooses the report; one that joins later has its own
    // event ignored.
    if (!board.blastChain) board.blastChain = std::make_shared<BlastChain>(BlastChain{report, 0});
    mChain = board.blastChain;
    ++mChain->pending;
}

void GameDrawManager::BlastChainScope::Leave(bool finished) {
    // The exchange lets the destructor run after Finish without counting twice. Say a circle blast
    // catches a line bomb: pending goes from 1 to 2, the line's quiet time ends after 0.5 s and
    // leaves 1, the circle's aftermath ends after 1 s and leaves 0, and only then does the
    // circle's event fire.
    const std::shared_ptr<BlastChain> chain = std::exchange(mChain, nullptr);
    if (!chain || --chain->pending > 0 || mBoard.blastChain != chain) return;
    // Cleared before the report, so that a listener which starts another blast opens a new chain.
    mBoard.blastChain.reset();
    if (finished && chain->report) chain->report->Invoke();
}

engine::Coroutine GameDrawManager::MapUseBomb(ComposeData data, Event<>* report) {
    const OnAnimationScope counted;
    BlastChainScope blast(*this, report);
    LevelTile* target = GetLevelTileByIndex(data.mTargetIndex);
    if (target && target->mBlockTile) target->mBlockTile->gameObject()->SetActive(false);
    if (target) {
        if (engine::GameObject* effect = SpawnEffect(GameData::Instance()->EffBoomTarget, target->gameObject())) {
            engine::Vec3 local = effect->localPosition();
            local.z = 0;
            effect->SetLocalPosition(local);
        }
    }
    PlaySound(GlobalConst::SOUND_BOOMROTATE);
    co_await engine::WaitForSeconds(kCircleFuse);
    PlaySound(GlobalConst::SOUND_MAGICEXPLOSION);
    BurstOnBlocks(data);
    // Bombs caught here can join the chain while this blast still holds it, for the aftermath
    // begins only afterwards.
    ClearAndChain(data, false);
    co_await engine::WaitForSeconds(kCircleAftermath);
    blast.Finish();
    eventCreatePlant().Invoke(data.mBlcokType);
}

// Plays out at once with no wait of its own; the pause and the report of the end come from
// GameMapBombDirFinish, which OnBombDir starts before this.
void GameDrawManager::MapUseBombDir(const ComposeData& data) {
    LevelTile* target = GetLevelTileByIndex(data.mTargetIndex);
    if (!target) {
        engine::Debug::LogError("data.mTargetIndex = " + std::to_string(data.mTargetIndex));
        return;
    }
    GameData* tuning = GameData::Instance();
    const auto& effect = data.mBlcokType == BlcokType::BombHor ? tuning->EffBoomDirHor : tuning->EffBoomDirVer;
    PlaySound(GlobalConst::SOUND_MAGICEXPLOSION + std::to_string(static_cast<int>(data.mBlcokType)));
    PlaySound(GlobalConst::SOUND_BOOMDIR);
    SpawnEffect(effect, target->gameObject());
    BurstOnBlocks(data);
    ClearAndChain(data, true);
    eventCreatePlant().Invoke(data.mBlcokType);
}

void GameDrawManager::OnBombDir(const MessageContent& content) {
    const ComposeData* data = ContentAt<ComposeData>(content, 0);
    if (!data) return;
    // One finish for every line blast of the chain: a new blast restarts the quiet time.
    if (corGameMapBombDirFinish) StopCoroutine(*corGameMapBombDirFinish);
    // Stored before the blast goes off, so a line bomb it catches finds this wait and replaces it
    // when it comes through here.
    corGameMapBombDirFinish = StartCoroutine(GameMapBombDirFinish());
    MapUseBombDir(ComposeData(*data));
}

engine::Coroutine GameDrawManager::GameMapBombDirFinish() {
    const OnAnimationScope counted;
    BlastChainScope blast(*this, &eventGameMapBombDirFinish());
    co_await engine::WaitForSeconds(kLineQuiet);
    // Forgotten before the report, or a listener that fires another line blast would stop the very
    // coroutine that is calling it.
    corGameMapBombDirFinish.reset();
    blast.Finish();
}

void GameDrawManager::OnRevive(const MessageContent& content) {
    const int* index = ContentAt<int>(content, 0);
    if (!index) return;
    canRevive = false;
    LevelTile* cell = GetLevelTileByIndex(*index);
    if (!cell) {
        engine::Debug::LogError("Error index = " + std::to_string(*index));
        return;
    }
    // The blast needs a record to carry the bomb type, so an empty cell gets a default one; an
    // occupied cell keeps its own with only the type changed.
    if (!cell->mBlockTile) cell->SetBlockInfo(std::make_shared<BlockInfo>(), true);
    if (BlockInfo* record = cell->info()) record->mType = BlcokType::UltimateBomb;
    GameLogic::Instance()->OnUseUltimateBomb(*index, true);
}

// ---- props ----

void GameDrawManager::OnUseProp(const MessageContent& content) {
    const ComposeData* data = ContentAt<ComposeData>(content, 0);
    const GamePropType* type = ContentAt<GamePropType>(content, 1);
    if (!data || !type) return;
    if (*type == GamePropType::Direction) {
        PlaySound(GlobalConst::SOUND_PROP_DIRECTION);
        StartCoroutine(PlayBreakLink(*type, *data));
    } else if (*type == GamePropType::Number) {
        const int target = data->mTargetIndex;
        // Subscribed before the sequence starts so that its end is not missed, and target is
        // captured by value because the message's data may be gone by then.
        mPropFinish = eventGameUsePropFinish.Add([target](int) { GameLogic::Instance()->OnPutComposeFinish(target); });
        StartCoroutine(PlayCompose(&eventGameUsePropFinish, content));
    }
}

engine::Coroutine GameDrawManager::PlayBreakLink(GamePropType type, ComposeData data) {
    const OnAnimationScope counted;
    for (LevelTile* cell : mapList)
        if (cell->mBlockTile) cell->mBlockTile->PlayDirBox(true);
    for (const std::vector<int>& diagonal : GlobalConst::SCANMAPINDEX) {
        bool started = false;
        for (int idx : diagonal) {
            LevelTile* cell = GetLevelTileByIndex(idx);
            if (cell && cell->mBlockTile) {
                cell->mBlockTile->PlayDirBox(false);
                MapTileClearDataImmediate(idx);
                cell->mBlockTile->PlayAnimator(BoxAnimationType::BigSmall);
                started = true;
            }
            // The pause begins with the first block of a diagonal: empty, block, empty, block
            // waits three times, and a diagonal without blocks passes with no wait.
            if (started) co_await engine::WaitForSeconds(GameData::Instance()->PropDirectionInterval);
        }
    }
    for (LevelTile* cell : mapList)
        if (cell->mBlockTile) cell->mBlockTile->CloseDirBox();
    // The rules' end of a prop: the break-link gives the turn back (saved, as every turn begins), the merge-number
    // prop's chain goes on from the tapped cell.
    GameLogic::Instance()->OnUsePropFinish(type, data.mTargetIndex);
}
