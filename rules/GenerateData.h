#pragma once
#include <cstdint>

#include "rules/BlockInfo.h"

// One block to be put on one cell: how a piece, an opening board or a saved board reaches the view.
class GenerateData {
public:
    BlockInfo mBlcokInfo;
    std::int32_t index = 0;

    // Orders by level, then by cell; a missing record sorts before this one.
    int CompareTo(const GenerateData* other) const {
        if (other == nullptr) return 1;
        if (mBlcokInfo.mLevel != other->mBlcokInfo.mLevel) return mBlcokInfo.mLevel < other->mBlcokInfo.mLevel ? -1 : 1;
        if (index != other->index) return index < other->index ? -1 : 1;
        return 0;
    }

    friend bool operator<(const GenerateData& a, const GenerateData& b) { return a.CompareTo(&b) < 0; }
};
