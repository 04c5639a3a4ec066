/*
 * Keeps a block's links as one bit per direction in mDir, with Grid::Bit as the mask shared by
 * setter and reader.
 */
#include "rules/BlockInfo.h"

#include "rules/Grid.h"

BlockInfo::BlockInfo(const BlcokGenerateWeight& weight) : mLevel(weight.mLevel) {}

void BlockInfo::Clear() { *this = BlockInfo(); }

void BlockInfo::ClearDir() { mDir = 0; }

void BlockInfo::SetDir(std::int32_t dir) { mDir = dir; }

void BlockInfo::SetDir(BlockDir dir, bool linked) {
    if (linked)
        mDir |= Grid::Bit(dir);
    else
        mDir &= ~Grid::Bit(dir);
}

bool BlockInfo::GetDirFlag(BlockDir dir) const { return (mDir & Grid::Bit(dir)) != 0; }

void BlockInfo::CopyTo(const BlockInfo& data) {
    mLevel = data.mLevel;
    mDir = data.mDir;
}

BlockDir BlockInfo::GetBlockDir() const {
    for (BlockDir dir : Grid::kDirections)
        if (GetDirFlag(dir)) return dir;
    // A block linked only towards Back gives the same answer, so mDir must be checked to tell them
    // apart.
    return BlockDir::Back;
}
