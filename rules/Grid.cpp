/*
 * Tests whether two neighbouring blocks point at each other; a block with no link bit or with
 * several matches no direction and fails.
 */
#include "rules/Grid.h"

bool Grid::LinkStands(const MapsInfo& board, int index) {
    const BlockInfo* record = BoardRules::IsCell(index) ? board[index] : nullptr;
    if (record == nullptr) return false;
    for (BlockDir dir : kDirections) {
        if (record->mDir != Bit(dir)) continue;
        const int partner = Grid::FindDirIndex(index, dir);
        return partner >= 0 && board[partner] != nullptr && board[partner]->mDir == Bit(Opposite(dir));
    }
    return false;
}
