#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/ConfigBase.h"
#include "config/TreeData.h"
#include "rules/BlockTypes.h"

// The tree templates each block kind plants.
class TreeDataConfig : public ConfigBase<TreeData> {
public:
    static constexpr std::string_view kTypeName = "TreeDataConfig";

    TreeDataConfig() : ConfigBase(kTypeName) {}

    // A template index drawn uniformly, from the view stream, from the first row of that kind; 0 when the
    // kind has no row or the row lists no index.
    std::int32_t GetTreeIdxByBlockType(BlcokType type) const;
    // Every template index of the first row of that kind; empty when it has none.
    std::vector<std::int32_t> GetAllTreeIdxByBlockType(BlcokType type) const;

private:
    const TreeData* FindKind(BlcokType type) const;
};
