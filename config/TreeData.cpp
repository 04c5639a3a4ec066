/*
 * Derives a row's block kind and template index list from its stored columns, so DeserializeMember
 * must run after those columns are read.
 */
#include "config/TreeData.h"

#include <array>

#include "config/ConfigParse.h"

void TreeData::DeserializeMember() {
    TileType = static_cast<BlcokType>(Type);
    AllTreeIdx = ConfigParse::ToIntList(TreeIdx, ',');
}

std::span<const StoredField<TreeData>> TreeData::StoredFields() {
    static const std::array<StoredField<TreeData>, 3> fields{{
        {"ID", &TreeData::ID},
        {"Type", &TreeData::Type},
        {"TreeIdx", &TreeData::TreeIdx},
    }};
    return fields;
}
