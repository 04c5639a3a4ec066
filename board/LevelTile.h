#pragma once
#include <memory>

#include "board/MapData.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "rules/BlockInfo.h"

class BlockTile;
class MapBGItem;

// One cell of the board: its geometry, the block view standing on it and its background. Its pointer
// events (press, drag, release, click) go to the drag controller.
class LevelTile : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler,
                  public engine::IPointerClickHandler {
public:
    BlockTile* mBlockTile = nullptr;
    MapBGItem* mMapTileBg = nullptr;
    MapData mMapData;

    int mIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }
    // Stores the geometry and places the cell's background by it.
    void SetMapData(const MapData& data);
    // Puts a block view holding this very record on the cell (null empties the cell); needCreate plays
    // the creation, otherwise the links are shown at rest.
    void SetBlockInfo(std::shared_ptr<BlockInfo> info, bool needCreate);
    // The cell's record, or null when it is empty.
    BlockInfo* info() const;
    // The cell's record as shared with the block view, or null.
    std::shared_ptr<BlockInfo> sharedInfo() const;

    // No block view, or a view without a record.
    bool isNull() const;
    // A block view whose record has no link bits.
    bool IsAloneBlock() const;
    // This cell holds a Common block and tile holds a block of the same kind and level.
    bool isEqual(const LevelTile* tile) const;

    // Fades the cell's background and block in or out.
    void DoBlockIn(float time);
    void DoBlockOut(float time);

    void OnDraw() {}
    void PointEnter() {}
    void PointExit() {}
    // Forwarded to the drag controller.
    void PointerDown();
    void PointerUp();
    void OnDrag();
    void PointClicked();

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override { PointerDown(); }
    void OnPointerUp(engine::PointerEventData& e) override { PointerUp(); }
    void OnDrag(engine::PointerEventData& e) override { OnDrag(); }
    void OnPointerClick(engine::PointerEventData& e) override { PointClicked(); }

private:
    int _index = 0;
};
