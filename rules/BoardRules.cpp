/*
 * Answers questions about a board snapshot without changing it; the lists passed in and the level
 * in ComposeData are the only outputs written. Cells are numbered row by row, so index % MAP_WIDE
 * is the column and index / MAP_WIDE the row. Moves are judged from a block's link bits through
 * Grid::FindDirIndex, where a negative result means off the board. The game-over test reuses the
 * move test, so both agree on what a legal move is.
 */
#include "rules/BoardRules.h"

#include <algorithm>

#include "core/GameRandom.h"
#include "rules/GlobalConst.h"
#include "rules/Grid.h"

namespace {

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

// Walks all the link bits, so with several set the last one in kDirections order decides. A link
// that leads off the board ends the walk with what was found so far, -1 if nothing.
int BoardRules::GetBlockCognateMapIndex(const BlockInfo* info, int index) {
    if (info == nullptr) return -1;
    int result = -1;
    for (BlockDir dir : Grid::kDirections) {
        if (!info->GetDirFlag(dir)) continue;
        const int neighbour = Grid::FindDirIndex(index, dir);
        if (neighbour < 0) return result;
        result = neighbour;
    }
    return result;
}

bool BoardRules::IsCanPutOn(const MapsInfo& board, const BlockInfo* info, int index, int target) {
    if (!IsCell(target)) return false;
    const int partner = GetBlockCognateMapIndex(info, index);
    // The partner's own cell counts as free because the partner moves along: a pair on 0 and 1 may
    // shift so that the block on 0 lands on 1, if cell 2 can take the partner.
    const bool targetFree = board[target] == nullptr || (partner != -1 && target == partner);
    if (!targetFree) return false;
    if (info == nullptr) return true;
    for (BlockDir dir : Grid::kDirections) {
        if (!info->GetDirFlag(dir)) continue;
        const int landing = Grid::FindDirIndex(target, dir);
        if (landing < 0) return false;
        // The partner may land on the cell the moving block is leaving.
        if (board[landing] != nullptr && landing != index) return false;
    }
    return true;
}

// Both indexes must be on the board, as they are not checked here; two empty cells are not equal.
bool BoardRules::IsEqual(const MapsInfo& board, int a, int b) {
    const BlockInfo* first = board[a];
    const BlockInfo* second = board[b];
    return first != nullptr && second != nullptr && first->mType == BlcokType::Common && second->mType == first->mType &&
           second->mLevel == first->mLevel;
}

void BoardRules::CheckMatchs(const MapsInfo& board, int index, std::vector<int>& matchs) {
    int neighbours[4];
    bool anyEqual = false;
    for (int d = 0; d < 4; ++d) {
        neighbours[d] = Grid::FindDirIndex(index, Grid::kDirections[d]);
        if (neighbours[d] >= 0 && IsEqual(board, neighbours[d], index)) anyEqual = true;
        else neighbours[d] = -1;
    }
    if (!anyEqual) return;
    // Recorded before the recursion, so that neighbours see this cell as visited and the search
    // ends.
    if (!Contains(matchs, index)) matchs.push_back(index);
    // Membership is tested again for each neighbour, since an earlier branch may already have
    // reached it by another way round.
    for (int neighbour : neighbours)
        if (neighbour >= 0 && !Contains(matchs, neighbour)) CheckMatchs(board, neighbour, matchs);
}

void BoardRules::CheckBombMatch(const MapsInfo& board, int index, std::vector<int>& composeIndexs) {
    composeIndexs.push_back(index);
    const int x = index % GlobalConst::MAP_WIDE;
    const int y = index / GlobalConst::MAP_WIDE;
    constexpr int offsets[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& offset : offsets) {
        const TileDef cell{x + offset[0], y + offset[1]};
        // Column and row are tested before they become an index; otherwise a cell left of column 0
        // would turn into the last cell of the row above.
        if (!Grid::OnBoard(cell)) continue;
        const int neighbour = cell.x + GlobalConst::MAP_WIDE * cell.y;
        if (board[neighbour] != nullptr) composeIndexs.push_back(neighbour);
    }
}

std::vector<int> BoardRules::DirBombCells(const MapsInfo& board, int index, BlcokType blcokType) {
    std::vector<int> cells;
    const int x = index % GlobalConst::MAP_WIDE;
    const int y = index / GlobalConst::MAP_WIDE;
    // The same step count serves rows and columns, so this relies on the board being as high as it
    // is wide.
    for (int step = 0; step < GlobalConst::MAP_WIDE; ++step) {
        const int cell = blcokType == BlcokType::BombHor ? step + GlobalConst::MAP_WIDE * y : x + GlobalConst::MAP_WIDE * step;
        if (board[cell] != nullptr) cells.push_back(cell);
    }
    return cells;
}

// Includes the aimed cell itself, and matches bombs too; an index off the board or an empty cell
// gives an empty list.
std::vector<int> BoardRules::SameBlockCells(const MapsInfo& board, int index) {
    std::vector<int> cells;
    const BlockInfo* aimed = IsCell(index) ? board[index] : nullptr;
    if (aimed == nullptr) return cells;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (board[cell] != nullptr && board[cell]->mType == aimed->mType && board[cell]->mLevel == aimed->mLevel)
            cells.push_back(cell);
    return cells;
}

std::vector<int> BoardRules::LinkedCells(const MapsInfo& board) {
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (board[cell] != nullptr && board[cell]->mDir != 0) cells.push_back(cell);
    return cells;
}

BlcokType BoardRules::MergeResult(const MapsInfo& board, ComposeData& data, int bombCirLevel, int bombVerHorCount,
                                  bool allowLineBomb) {
    const BlockInfo* target = IsCell(data.mTargetIndex) ? board[data.mTargetIndex] : nullptr;
    const int level = target != nullptr ? target->mLevel : 0;
    // The order of the cases is the priority: a BombCir target wins over the level, and the level
    // wins over the group's size. Only the level cases write mBlockLv.
    if (target != nullptr && target->mType == BlcokType::BombCir) return BlcokType::UltimateBomb;
    // With bombCirLevel 5, merging onto a level-4 block gives a BombCir of level 5, however large
    // the group.
    if (level + 1 == bombCirLevel) {
        data.mBlockLv = bombCirLevel;
        return BlcokType::BombCir;
    }
    if (allowLineBomb && static_cast<int>(data.mComposeIndexs.size()) >= bombVerHorCount)
        return GetGenerateaChessShapeType(data.mComposeIndexs);
    data.mBlockLv = level + 1;
    return BlcokType::Common;
}

BlcokType BoardRules::GetGenerateaChessShapeType(const std::vector<int>& composeIndexs) {
    int minX = GlobalConst::MAP_WIDE, maxX = -1, minY = GlobalConst::MAP_HIGHT, maxY = -1;
    for (int cell : composeIndexs) {
        minX = std::min(minX, cell % GlobalConst::MAP_WIDE);
        maxX = std::max(maxX, cell % GlobalConst::MAP_WIDE);
        minY = std::min(minY, cell / GlobalConst::MAP_WIDE);
        maxY = std::max(maxY, cell / GlobalConst::MAP_WIDE);
    }
    // These are spans, one less than the cells covered: a straight row of five gives width 4 and
    // height 0, so BombHor.
    const int width = maxX - minX;
    const int height = maxY - minY;
    if (width > height) return BlcokType::BombHor;
    if (height > width) return BlcokType::BombVer;
    return GameRandom::Range(0, 2) == 0 ? BlcokType::BombHor : BlcokType::BombVer;
}

bool BoardRules::CheckGameOver(const MapsInfo& board) {
    int emptyCount = 0;
    int empty = -1;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board[cell] == nullptr) {
            empty = cell;
            if (++emptyCount > 1) return false;
            continue;
        }
        // A bomb can always be tapped.
        if (board[cell]->mType != BlcokType::Common) return false;
    }
    // Bombs have already returned above, so a full board here holds only Common blocks.
    if (emptyCount == 0) return true;
    // An alone block needs no room for a partner, so it can go to the one empty cell from
    // anywhere.
    if (HaveAloneBlock(board)) return false;
    // Only linked blocks are left. With one empty cell, the partner must land on the cell the
    // moving block leaves, so only blocks beside the gap can move: with 0 empty and a pair on 1
    // and 2, the pair slides to 0 and 1.
    for (BlockDir dir : Grid::kDirections) {
        const int neighbour = Grid::FindDirIndex(empty, dir);
        if (neighbour < 0 || board[neighbour] == nullptr) continue;
        if (IsCanPutOn(board, board[neighbour], neighbour, empty)) return false;
    }
    return true;
}

bool BoardRules::HaveAloneBlock(const MapsInfo& board) {
    return std::any_of(board.begin(), board.end(), [](const BlockInfo* info) { return info != nullptr && info->mDir == 0; });
}

bool BoardRules::MapIsNull(const MapsInfo& board) {
    return std::all_of(board.begin(), board.end(), [](const BlockInfo* info) { return info == nullptr; });
}
