// The board view's generation and merge sequences, and the score they earn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "board/BlockTile.h"
#include "board/BoardMessages.h"
#include "board/ChangeBGColor.h"
#include "board/EffectBoom.h"
#include "board/GameDrawManager.h"
#include "core/GamePools.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "platform/SoundManager.h"
#include "rules/GameData.h"
#include "rules/GlobalConst.h"

namespace {

// Seconds a merging copy takes to fly one cell.
constexpr float kFlightPerCell = 0.2f;
// Combo counts above this share the last merge sound.
constexpr int kCollectSounds = 8;

// Combo 3 picks sound 3 and combo 11 picks sound 8; only the upper end is limited.
std::string CollectSound(int combo) { return GlobalConst::FillIn(GlobalConst::SOUND_COLLECTITEM, std::min(combo, kCollectSounds)); }

}  // namespace

void GameDrawManager::GenerageBlockTile(const std::vector<GenerateData>& result) {
    for (const GenerateData& block : result) {
        if (!GetLevelTileByIndex(block.index)) {
            engine::Debug::LogError("GenerageBlockTile error index = " + std::to_string(block.index));
            continue;
        }
        // Each cell gets a record of its own, so later merges on the board leave the caller's list
        // unchanged.
        PutBlockTile(block.index, std::make_shared<BlockInfo>(block.mBlcokInfo));
    }
}

// The piece is taken by value because the coroutine still reads it after the wait, when the
// caller's list may be gone. An empty piece ends at once without raising the finish event;
// otherwise the event carries only the first block's index.
engine::Coroutine GameDrawManager::PlayGenerate(std::vector<GenerateData> piece) {
    if (piece.empty()) co_return;
    const OnAnimationScope counted;
    GenerageBlockTile(piece);
    co_await engine::WaitForSeconds(GameData::Instance()->TimeCreateWait);
    eventGameMapBlockFinish().Invoke(piece.front().index);
}

void GameDrawManager::PoolLoan::GiveBack() {
    engine::GameObject* object = mObject.get();
    // The loan is emptied before the object goes back, so a second call finds nothing and cannot
    // return the same object twice.
    mObject.Reset();
    if (object && GamePools::HasInstance()) GamePools::Instance()->Despawn(object);
}

BlockTile* GameDrawManager::CreateComposeItem(std::shared_ptr<BlockInfo> info, const MapData& mapdata) {
    // This changes the record passed in, so callers hand over a copy; with the cell's own record
    // the block on the board would lose its link.
    info->SetDir(0);
    engine::GameObject* object = GamePools::Instance()->Spawn(GameData::Instance()->BlockTileItem, GameData::Instance()->ComposeParent.get());
    if (!object) return nullptr;
    auto* copy = object->GetComponent<BlockTile>();
    copy->SetData(std::move(info), mapdata);
    copy->AllDirPlayIdle();
    return copy;
}

// Brings the board to its state after the merge in one step, without waiting: the target takes its
// new level and kind, a link it had is dealt with at both ends, and the other merged cells are
// emptied. Whatever needs the old blocks must read them before this call.
void GameDrawManager::MapCompose(const ComposeData& data) {
    LevelTile* target = GetLevelTileByIndex(data.mTargetIndex);
    if (!target || !target->mBlockTile) return;
    target->mBlockTile->UpdateLevel(data.mBlockLv);
    target->mBlockTile->UpdateSpecialState(data.mBlcokType);
    BlockDir dir;
    const int partner = GetDirIndex(data.mTargetIndex, dir);
    // A negative index means the target has no linked partner. Otherwise both cells are handled,
    // since a link stands only while both blocks hold it.
    if (partner >= 0) {
        MapTileClearData(partner);
        MapTileClearData(data.mTargetIndex);
    }
    // The target may be listed among the merged cells and must be spared, as it now carries the
    // raised block.
    for (int idx : data.mComposeIndexs)
        if (idx != data.mTargetIndex) ClearBlockTile(idx);
}

// Level 3 with combo 2 and 3 merged cells gives 3 * (2 + 3 - 1) * 10 = 120 points, or 240 while
// the score is doubled. A negative product becomes 0 and one too large for an int stops at its
// maximum.
int GameDrawManager::ScoreComposeTimes(int comboCount, int lv, int num) const {
    // Counted wide: a combo counter from a damaged save must not wrap the points round to a negative score.
    const std::int64_t points = std::int64_t{lv} * (std::int64_t{comboCount} + num - 1) * scoredouble * 10;
    return static_cast<int>(std::clamp<std::int64_t>(points, 0, std::numeric_limits<int>::max()));
}

// Reads the live cells, so it has to run before they are cleared. Common blocks of levels 2 and 5
// together with a bomb give 7, or 14 when doubled; other kinds and empty cells add nothing.
int GameDrawManager::ScoreRemove(const ComposeData& data) const {
    int score = 0;
    for (int idx : data.mComposeIndexs)
        if (const LevelTile* cell = GetLevelTileByIndex(idx); cell && cell->mBlockTile && cell->info() &&
                                                                 cell->info()->mType == BlcokType::Common)
            score += cell->info()->mLevel;
    return score * scoredouble;
}

void GameDrawManager::UpdateScore(int score) {
    PlayerData* profile = PlayerData::Instance();
    // Must come first, because the record check and the background colour below both use the new
    // total.
    profile->OnUpdateScore(score);
    // Called on every update, not only while the notice is pending, so the stored record keeps up
    // after the player has been told.
    const bool record = profile->SetEndlessGameRecord(profile->mScore(), TreeNum());
    // The notice goes out once until TipNewRecord is set again, and not while the play count is 1
    // or less.
    if (record && TipNewRecord && profile->GamePlayCount() > 1) {
        TipNewRecord = false;
        MessageCenter::Instance()->SendNotification(MessageID::UI_NEWRECORD);
    }
    ChangeBGColor::Instance()->ChangeColor(profile->mScore());
}

void GameDrawManager::SetScoreDouble(bool state) { scoredouble = state ? 2 : 1; }

engine::GameObject* GameDrawManager::SpawnEffect(const std::shared_ptr<engine::Template>& effect, engine::GameObject* like) {
    engine::GameObject* object = GamePools::Instance()->Spawn(effect, GameData::Instance()->ComposeParent.get());
    if (!object) return nullptr;
    // A pooled object can still carry the placement of its last use, so scale, position and
    // rotation are all set before it is shown.
    object->SetLocalScale(like->localScale());
    object->SetPosition(like->position());
    object->SetLocalRotation(0);
    object->SetActive(true);
    return object;
}

void GameDrawManager::PlaySound(const std::string& name) const { SoundManager::Instance()->PlayerSound(name, 1, 1); }

// Runs one merge from start to finish. The board changes at once, while copies of the old blocks
// fly over it; the real target view stays hidden until they land. The copies and the old level
// must therefore be taken before MapCompose. The callback is raised on every path, because the
// rules wait for it.
engine::Coroutine GameDrawManager::PlayCompose(Event<int>* callback, MessageContent content) {
    const ComposeData* record = ContentAt<ComposeData>(content, 0);
    LevelTile* target = record ? GetLevelTileByIndex(record->mTargetIndex) : nullptr;
    if (!record || !target || !target->mBlockTile) {
        if (record) engine::Debug::LogError("merge target without a block, index = " + std::to_string(record->mTargetIndex));
        // Nothing to play, but the rules wait for the end of the merge they asked for.
        co_await engine::NextFrame();
        // Without a merge record there is no index to report, so -1 stands in.
        if (callback) callback->Invoke(record ? record->mTargetIndex : -1);
        co_return;
    }
    const ComposeData data = *record;
    // The event to be raised tells a prop merge from an ordinary one; it decides on the trail, the
    // sound and the burst.
    const bool propMerge = callback == &eventGameUsePropFinish;
    ComposesCount = data.mCombCount;
    const OnAnimationScope counted;
    // Kept as a number because MapCompose raises the level, while the score and the burst material
    // go by the old one.
    const int levelBefore = target->info()->mLevel;
    PoolLoan targetCopy(ShowTargetCopy(*target));
    const float flight = FlyCopies(data, *target, propMerge);
    MapCompose(data);
    AddComposeScore(data, *target, levelBefore);
    // The wait lasts as long as the longest flight, so no copy is still on its way when the merged
    // block appears.
    co_await engine::WaitForSeconds(flight);
    LandCompose(data, *target, targetCopy, levelBefore, propMerge);
    co_await engine::WaitForSeconds(GameData::Instance()->TimeComposeWaitUp);
    ReportCompose(callback, data);
}

// Hides the real block and puts a copy with the old level in its place, so the raised level does
// not show before the landing. Without a copy the result is null, and the view still stays hidden
// until LandCompose shows it.
engine::GameObject* GameDrawManager::ShowTargetCopy(LevelTile& target) {
    BlockTile* view = target.mBlockTile;
    view->gameObject()->SetActive(false);
    BlockTile* copy = CreateComposeItem(std::make_shared<BlockInfo>(*view->mInfo), target.mMapData);
    if (!copy) return nullptr;
    copy->PlayAnimator(BoxAnimationType::Idle);
    copy->gameObject()->SetPosition(view->gameObject()->position());
    return copy->gameObject();
}

float GameDrawManager::FlyCopies(const ComposeData& data, const LevelTile& target, bool trail) {
    const engine::Vec3 landing = target.mBlockTile->gameObject()->position();
    float longest = 0;
    for (int idx : data.mComposeIndexs) {
        LevelTile* cell = GetLevelTileByIndex(idx);
        // The target does not fly to itself, and cells that are already empty have nothing to
        // copy.
        if (idx == data.mTargetIndex || !cell || !cell->mBlockTile || !cell->info()) continue;
        BlockTile* copy = CreateComposeItem(std::make_shared<BlockInfo>(*cell->info()), cell->mMapData);
        // Without a copy only the flight is lost; MapCompose still clears the cell.
        if (!copy) continue;
        copy->PlayAnimator(BoxAnimationType::MergeMove);
        const float dx = static_cast<float>(target.mMapData.indexPosX - cell->mMapData.indexPosX);
        const float dy = static_cast<float>(target.mMapData.indexPosY - cell->mMapData.indexPosY);
        // All copies fly at the same speed, so nearer ones land earlier: 3 columns and 4 rows away
        // is 5 cells, or 1 second. If nothing flies, the method returns 0.
        const float seconds = std::sqrt(dx * dx + dy * dy) * kFlightPerCell;
        longest = std::max(longest, seconds);
        engine::Tween::Move(copy->gameObject(), landing, seconds).OnComplete([copy] { copy->PlayAnimator(BoxAnimationType::MergeDown); });
        if (trail) copy->SetTrail(true);
    }
    return longest;
}

void GameDrawManager::AddComposeScore(const ComposeData& data, LevelTile& target, int levelBefore) {
    const int score = ScoreComposeTimes(data.mCombCount, levelBefore, static_cast<int>(data.mComposeIndexs.size()));
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_ADDSCORE, {&target, score});
    UpdateScore(score);
}

void GameDrawManager::LandCompose(const ComposeData& data, LevelTile& target, PoolLoan& targetCopy, int levelBefore, bool propMerge) {
    GameData* tuning = GameData::Instance();
    const engine::GameObject* landed = targetCopy.get() ? targetCopy.get() : target.gameObject();
    // Scale and position are read before GiveBack, since a returned object may be reused
    // elsewhere.
    const engine::Vec3 landedScale = landed->localScale();
    const engine::Vec3 landedPosition = landed->position();
    targetCopy.GiveBack();
    // Another sequence may have changed the cell meanwhile: show whatever view stands on it now.
    if (BlockTile* merged = target.mBlockTile) {
        // Undoes the hiding done by ShowTargetCopy.
        merged->gameObject()->SetActive(true);
        merged->PlayAnimator(BoxAnimationType::MergeUp);
        if (data.mBlcokType != BlcokType::Common) SpawnEffect(tuning->EffBoomCompose, merged->gameObject());
    }
    if (!propMerge) {
        PlaySound(CollectSound(data.mCombCount));
        return;
    }
    PlaySound(GlobalConst::SOUND_PROP_NUMBER);
    if (engine::GameObject* burst = SpawnEffect(tuning->EffBoomBlock, target.gameObject())) {
        // SpawnEffect placed the burst by the cell; it is moved to where the copy stood, at the
        // copy's scale.
        burst->SetLocalScale(landedScale);
        burst->SetPosition(landedPosition);
        auto* boom = burst->GetComponent<EffectBoom>();
        // Old level 3 takes entry 2 of MatBox, provided the list has more than 3 entries. For
        // level 1, or a level at or past the list's size, the burst keeps the material it has.
        if (boom && levelBefore > 1 && static_cast<std::size_t>(levelBefore) < tuning->MatBox.size())
            boom->SetMaterial(tuning->MatBox[levelBefore - 1]);
    }
}

void GameDrawManager::ReportCompose(Event<int>* callback, const ComposeData& data) {
    // Counts the merged cells, not the combo, although the setting's name speaks of a combo.
    if (static_cast<int>(data.mComposeIndexs.size()) >= GameData::Instance()->ComboCountAmazing)
        MessageCenter::Instance()->SendNotification(MessageID::UI_MERGE_COMPOSE_COUNT);
    // The waiting rules hear of the merge before eventCreatePlant is raised, so their handlers run
    // first.
    if (callback) callback->Invoke(data.mTargetIndex);
    eventCreatePlant().Invoke(data.mBlcokType);
}
