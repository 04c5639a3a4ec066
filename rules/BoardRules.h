#pragma once
#include <array>
#include <vector>

#include "rules/BlockInfo.h"
#include "rules/BlockTypes.h"
#include "rules/ComposeData.h"

// The records of the 25 cells by index, null for an empty cell: a board as the rules read it.
using MapsInfo = std::array<const BlockInfo*, 25>;

// The rule functions that only look at a board's records: pairs and moves, matching, blast areas,
// merge results and the game-over test.
class BoardRules {
public:
    // The number of cells of the board.
    static constexpr int kCellCount = 25;

    // Whether the number is a cell index of the board.
    static bool IsCell(int index) { return index >= 0 && index < kCellCount; }

    // The partner's cell of a block described by info standing on index, or -1 for an alone block.
    static int GetBlockCognateMapIndex(const BlockInfo* info, int index);
    // Whether the block (with its partner) standing on index may be moved to stand on target.
    static bool IsCanPutOn(const MapsInfo& board, const BlockInfo* info, int index, int target);
    // Whether cell a holds a Common block and cell b a block of the same kind and level.
    static bool IsEqual(const MapsInfo& board, int a, int b);
    // The connected group of equal Common blocks containing index, depth first; empty when index has no
    // equal neighbour.
    static void CheckMatchs(const MapsInfo& board, int index, std::vector<int>& matchs);
    // The cell itself, then its occupied surrounding cells in blast order.
    static void CheckBombMatch(const MapsInfo& board, int index, std::vector<int>& composeIndexs);
    // The occupied cells of the row (BombHor) or the column (any other kind) of index, in board order.
    static std::vector<int> DirBombCells(const MapsInfo& board, int index, BlcokType blcokType);
    // The occupied cells whose record has the kind and the level of the record on index, in board order.
    static std::vector<int> SameBlockCells(const MapsInfo& board, int index);
    // The occupied cells of linked blocks, in board order.
    static std::vector<int> LinkedCells(const MapsInfo& board);

    // The result of merging data's group onto its target: sets mBlockLv and returns the kind. Line bombs
    // are made only when allowLineBomb is set.
    static BlcokType MergeResult(const MapsInfo& board, ComposeData& data, int bombCirLevel, int bombVerHorCount,
                                 bool allowLineBomb);
    // The line bomb a group makes: BombHor when wider than high, BombVer when higher, a coin when square.
    static BlcokType GetGenerateaChessShapeType(const std::vector<int>& composeIndexs);

    // Whether the player has no move left on the board.
    static bool CheckGameOver(const MapsInfo& board);
    // Whether some cell holds an alone block.
    static bool HaveAloneBlock(const MapsInfo& board);
    // Whether no cell holds a block.
    static bool MapIsNull(const MapsInfo& board);
};
