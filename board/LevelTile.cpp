/*
 * Ties a board cell to the pooled block view on it. The cell keeps no record of its own: the
 * queries go through mBlockTile to the view's mInfo, so replacing the view in SetBlockInfo changes
 * what they answer. SetMapData should come first, because a new view is handed the geometry stored
 * at that moment. Pointer events are passed on with the cell itself, except for drags, which carry
 * no cell.
 */
#include "board/LevelTile.h"

#include "board/BlockTile.h"
#include "board/GameBlockOperation.h"
#include "board/MapBGItem.h"
#include "core/GamePools.h"
#include "engine/GameObject.h"
#include "rules/GameData.h"

void LevelTile::Awake() {
    if (!mMapTileBg) mMapTileBg = gameObject()->GetComponent<MapBGItem>();
}

void LevelTile::SetMapData(const MapData& data) {
    mMapData = data;
    if (mMapTileBg) mMapTileBg->SetValue(data);
}

void LevelTile::SetBlockInfo(std::shared_ptr<BlockInfo> info, bool needCreate) {
    // The old view goes back to the pool even when the new block is alike, so pointers to it must
    // not be kept.
    if (mBlockTile) GamePools::Instance()->Despawn(mBlockTile->gameObject());
    mBlockTile = nullptr;
    if (!info) return;
    GameData* data = GameData::Instance();
    engine::GameObject* view = GamePools::Instance()->Spawn(data->BlockTileItem, data->BlockTileParent.get());
    // A failed spawn leaves the cell empty, and the record is dropped.
    if (!view) return;
    mBlockTile = view->GetComponent<BlockTile>();
    mBlockTile->SetData(std::move(info), mMapData);
    if (needCreate) mBlockTile->PlayAnimator(BoxAnimationType::Create);
    else mBlockTile->AllDirPlayIdle();
}

BlockInfo* LevelTile::info() const { return mBlockTile ? mBlockTile->mInfo.get() : nullptr; }

std::shared_ptr<BlockInfo> LevelTile::sharedInfo() const { return mBlockTile ? mBlockTile->mInfo : nullptr; }

bool LevelTile::isNull() const { return info() == nullptr; }

bool LevelTile::IsAloneBlock() const { return mBlockTile && mBlockTile->mInfo && mBlockTile->mInfo->mDir == 0; }

// Two special blocks never count as equal, even with the same kind and level.
bool LevelTile::isEqual(const LevelTile* tile) const {
    const BlockInfo* mine = info();
    if (!mine || mine->mType != BlcokType::Common || !tile) return false;
    const BlockInfo* other = tile->info();
    return other && other->mType == mine->mType && other->mLevel == mine->mLevel;
}

void LevelTile::DoBlockIn(float time) {
    if (mMapTileBg) mMapTileBg->DoBlockIn(time);
    if (mBlockTile) mBlockTile->DoBlockIn(time);
}

void LevelTile::DoBlockOut(float time) {
    if (mMapTileBg) mMapTileBg->DoBlockOut(time);
    if (mBlockTile) mBlockTile->DoBlockOut(time);
}

void LevelTile::PointerDown() { GameBlockOperation::Instance()->OnPointerDown(this); }

void LevelTile::PointerUp() { GameBlockOperation::Instance()->OnPointerUp(this); }

void LevelTile::OnDrag() { GameBlockOperation::Instance()->OnDrag(); }

void LevelTile::PointClicked() { GameBlockOperation::Instance()->OnPointClicked(this); }
