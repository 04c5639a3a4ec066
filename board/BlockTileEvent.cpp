/*
 * Turns the message "MergeDownEnd" into the despawn of the BlockTile found through this node's
 * parents, and answers false to other messages.
 */
#include "board/BlockTileEvent.h"

#include "board/BlockTile.h"
#include "core/GamePools.h"
#include "engine/GameObject.h"

void BlockTileEvent::MergeDownEnd() {
    if (BlockTile* tile = gameObject()->GetComponentInParent<BlockTile>()) GamePools::Instance()->Despawn(tile->gameObject());
}

bool BlockTileEvent::OnMessage(const std::string& method, const std::string& argument) {
    if (method != "MergeDownEnd") return false;
    MergeDownEnd();
    return true;
}
