#pragma once
#include <cstdint>

#include "rules/BlockTypes.h"
#include "rules/RandomObject.h"

// One block: its level, its kind and the link bits that join it to its partner.
class BlockInfo {
public:
    std::uint8_t mLevel = 0;
    BlcokType mType = BlcokType::Common;
    // Bit d is set when the block is linked to its neighbour in direction d; 0 for an alone block.
    std::int32_t mDir = 0;

    BlockInfo() = default;
    // A Common block of the drawn level, without links.
    explicit BlockInfo(const BlcokGenerateWeight& weight);

    // Back to a level-0 Common block without links.
    void Clear();
    // Drops every link.
    void ClearDir();
    // Replaces all link bits.
    void SetDir(std::int32_t dir);
    // Sets or clears the link towards one direction.
    void SetDir(BlockDir dir, bool linked);
    // Whether the block is linked towards that direction.
    bool GetDirFlag(BlockDir dir) const;
    // Takes the level and the links of another block, keeping this block's kind.
    void CopyTo(const BlockInfo& data);
    // The first linked direction in BlockDir order; Back for an alone block.
    BlockDir GetBlockDir() const;
};
