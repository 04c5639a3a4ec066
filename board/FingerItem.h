#pragma once
#include <memory>
#include <vector>

#include "board/MapData.h"
#include "engine/Component.h"
#include "rules/BlockInfo.h"

class BlockTile;
namespace engine {
class GameObject;
}

// The container that carries the copies of a dragged piece under the finger.
class FingerItem : public engine::Component {
public:
    // The floating copies, the pressed block first.
    std::vector<BlockTile*> curBlockTile;

    // A lifted copy of a board block, sharing its record, standing exactly over its cell, carried by the container.
    engine::GameObject* CreateBlockTile(std::shared_ptr<BlockInfo> info, const MapData& mapdata);
    // Returns every copy to the pool.
    void ClearAllBlockTile();
    // Every copy plays its lift (true) or its put-down (false), then shows its links at rest.
    void UpDownAnim(bool isup);
};
