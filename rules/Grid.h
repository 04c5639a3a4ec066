#pragma once
#include <array>
#include <cstdint>

#include "rules/BlockTypes.h"
#include "rules/BoardRules.h"
#include "rules/GlobalConst.h"
#include "rules/TileDef.h"

// The board's grid vocabulary: cells and their neighbours, the directions in the order the rules go through
// them, their link bits and opposites, and whether a block's link stands.
class Grid {
public:
    // Front, Back, Left, Right: the order in which every rule goes through the directions.
    static constexpr std::array<BlockDir, 4> kDirections{BlockDir::Front, BlockDir::Back, BlockDir::Left, BlockDir::Right};

    // Whether the cell lies on the board.
    static constexpr bool OnBoard(TileDef cell) {
        return cell.x >= 0 && cell.x < GlobalConst::MAP_WIDE && cell.y >= 0 && cell.y < GlobalConst::MAP_HIGHT;
    }
    // The neighbour of a cell of the board in that direction, or -1 off the board (no wrapping).
    static constexpr int FindDirIndex(int index, BlockDir dir) {
        TileDef tile{index % GlobalConst::MAP_WIDE, index / GlobalConst::MAP_WIDE};
        switch (dir) {
            case BlockDir::Front: --tile.y; break;
            case BlockDir::Back: ++tile.y; break;
            case BlockDir::Left: --tile.x; break;
            case BlockDir::Right: ++tile.x; break;
        }
        if (index < 0 || !OnBoard(tile)) return -1;
        return tile.x + GlobalConst::MAP_WIDE * tile.y;
    }

    // The link bit of a direction (1 shifted left by its value).
    static constexpr std::int32_t Bit(BlockDir dir) { return 1 << static_cast<int>(dir); }
    // The direction back: Front and Back, Left and Right.
    static constexpr BlockDir Opposite(BlockDir dir) {
        switch (dir) {
            case BlockDir::Front: return BlockDir::Back;
            case BlockDir::Back: return BlockDir::Front;
            case BlockDir::Left: return BlockDir::Right;
            case BlockDir::Right: return BlockDir::Left;
        }
        return dir;
    }
    // Whether the block on index is one of a pair: it has exactly one link bit, towards a cell on the board
    // whose block has exactly the opposite bit.
    static bool LinkStands(const MapsInfo& board, int index);
};
