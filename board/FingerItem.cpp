/*
 * Builds and drops the floating copies that GameBlockOperation moves by moving this one container.
 * The copies come from the pool and curBlockTile is the list by which they are returned, so a copy
 * has to be in it.
 */
#include "board/FingerItem.h"

#include "board/BlockTile.h"
#include "core/GamePools.h"
#include "engine/GameObject.h"
#include "rules/GameData.h"

engine::GameObject* FingerItem::CreateBlockTile(std::shared_ptr<BlockInfo> info, const MapData& mapdata) {
    engine::GameObject* copy = GamePools::Instance()->Spawn(GameData::Instance()->BlockTileItem, gameObject()->parent());
    if (!copy) return nullptr;
    auto* tile = copy->GetComponent<BlockTile>();
    tile->SetData(std::move(info), mapdata);
    tile->AllDirPlayIdle();
    tile->PlayAnimator(BoxAnimationType::PutUP);
    tile->SetFingerTop(true);
    // The copy is placed by SetData under the container's parent and only then joins the
    // container.
    copy->SetParent(gameObject(), true);
    curBlockTile.push_back(tile);
    return copy;
}

void FingerItem::ClearAllBlockTile() {
    for (BlockTile* tile : curBlockTile) GamePools::Instance()->Despawn(tile->gameObject());
    curBlockTile.clear();
}

void FingerItem::UpDownAnim(bool isup) {
    for (BlockTile* tile : curBlockTile) {
        tile->PlayAnimator(isup ? BoxAnimationType::PutUP : BoxAnimationType::PutDown);
        tile->AllDirPlayIdle();
    }
}
