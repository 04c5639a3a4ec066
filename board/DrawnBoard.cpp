/*
 * Answers the rules' questions about the board by asking GameDrawManager afresh on each call. It
 * keeps no state of its own, so the answers follow the cells as they stand, and cells are handed
 * over as indices instead of tiles.
 */
#include "board/DrawnBoard.h"

#include <memory>

#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "board/PropFactory.h"

void DrawnBoard::LayOut(int width, int height) {
    GameDrawManager* draw = GameDrawManager::Instance();
    draw->UpdateMapData(width, height);
    draw->DrawBG();
}

namespace {

std::vector<int> IndicesOf(const std::vector<LevelTile*>& levelTiles) {
    std::vector<int> cells;
    cells.reserve(levelTiles.size());
    for (const LevelTile* tile : levelTiles)
        if (tile != nullptr) cells.push_back(tile->mIndex());
    return cells;
}

}  // namespace

std::vector<int> DrawnBoard::Cells() { return IndicesOf(GameDrawManager::Instance()->mapList); }

std::vector<int> DrawnBoard::EmptyCells() { return IndicesOf(GameDrawManager::Instance()->GetNullTile()); }

bool DrawnBoard::IsEmpty() { return GameDrawManager::Instance()->MapIsNull(); }

BlockInfo* DrawnBoard::InfoAt(int index) {
    const std::vector<LevelTile*>& cells = GameDrawManager::Instance()->mapList;
    // A negative index, one past the end or a missing tile gives null, so callers can probe
    // neighbours without checking the edges.
    if (index < 0 || index >= static_cast<int>(cells.size()) || cells[index] == nullptr) return nullptr;
    return cells[index]->info();
}

std::vector<GenerateData> DrawnBoard::SavedCells(int count) { return GameDrawManager::Instance()->GetMapData(count); }

std::optional<std::vector<int>> DrawnBoard::PropCells(GamePropType type, int index) {
    LevelTile* tile = index >= 0 ? GameDrawManager::Instance()->GetLevelTileByIndex(index) : nullptr;
    const std::unique_ptr<PropBase> prop = PropFactory::CreateProp(type, tile);
    // No value means the prop cannot be used here, which differs from a usable prop that yields an
    // empty list.
    if (prop == nullptr || !prop->CanUseProp()) return std::nullopt;
    return prop->UsedProp();
}
