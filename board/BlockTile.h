#pragma once
#include <memory>

#include "board/MapData.h"
#include "board/TileEntity.h"
#include "rules/BlockInfo.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Image;
}  // namespace engine

// The view of one block: number picture or special look, link arms, frames, break effects, trail.
// For a block standing on a cell, mInfo is the board's record of that cell: rules and view share it.
class BlockTile : public TileEntity {
public:
    std::shared_ptr<BlockInfo> mInfo;
    MapData mMapData;
    int canvasBlockSortDefult = 5;
    int canvasBlockSortTop = 7;

    void SetData(std::shared_ptr<BlockInfo> blockInfo, const MapData& mapdata);
    void UpdateLevel(int level);
    void UpdateSpecialState(BlcokType type);
    void PlayAnimator(BoxAnimationType atype);
    void SetFingerTop(bool state);
    void ClearDir();
    void ClearDirImmediate();
    void AllDirPlayIdle();
    // (the rest of the view's operations are declared by the board view)
};
