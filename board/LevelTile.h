#pragma once
#include <memory>

#include "board/MapData.h"
#include "engine/Component.h"
#include "rules/BlockInfo.h"

class BlockTile;
class MapBGItem;

// One cell of the board: its geometry, the block view standing on it and its background.
class LevelTile : public engine::Component {
public:
    BlockTile* mBlockTile = nullptr;
    MapBGItem* mMapTileBg = nullptr;
    MapData mMapData;

    int mIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }
    void SetMapData(const MapData& data);
    // Puts a block view holding this very record on the cell (null empties the cell).
    void SetBlockInfo(std::shared_ptr<BlockInfo> info, bool needCreate);
    // The cell's record, or null when it is empty.
    BlockInfo* info() const;

    bool isNull() const;
    bool IsAloneBlock() const;
    bool isEqual(const LevelTile* tile) const;

private:
    int _index = 0;
};
