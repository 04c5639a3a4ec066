#include "rules/BlockInfo.h"

#include <initializer_list>

namespace {
std::int32_t Bit(BlockDir dir) { return 1 << static_cast<int>(dir); }
}  // namespace

BlockInfo::BlockInfo(const BlcokGenerateWeight& weight) : mLevel(weight.mLevel) {}

void BlockInfo::Clear() { *this = BlockInfo(); }

void BlockInfo::ClearDir() { mDir = 0; }

void BlockInfo::SetDir(std::int32_t dir) { mDir = dir; }

void BlockInfo::SetDir(BlockDir dir, bool linked) {
    if (linked)
        mDir |= Bit(dir);
    else
        mDir &= ~Bit(dir);
}

bool BlockInfo::GetDirFlag(BlockDir dir) const { return (mDir & Bit(dir)) != 0; }

void BlockInfo::CopyTo(const BlockInfo& data) {
    mLevel = data.mLevel;
    mDir = data.mDir;
}

BlockDir BlockInfo::GetBlockDir() const {
    for (BlockDir dir : {BlockDir::Front, BlockDir::Back, BlockDir::Left, BlockDir::Right})
        if (GetDirFlag(dir)) return dir;
    return BlockDir::Back;
}
