#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"
#include "rules/BlockTypes.h"

// The tree templates that merges of one block kind plant.
class TreeData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "TreeData";

    std::uint32_t ID = 0;
    // A BlcokType value.
    std::int32_t Type = 0;
    // Indexes of tree templates, separated by ",".
    std::string TreeIdx;
    // Derived: Type as a block kind, the whole value (257 is no Common).
    BlcokType TileType = BlcokType::Common;
    // Derived from TreeIdx; empty for "" and "0".
    std::vector<std::int32_t> AllTreeIdx;

    std::uint32_t Key() const override { return ID; }
    // Throws ConfigParseError when a piece of TreeIdx is not a number.
    void DeserializeMember() override;
    static std::span<const StoredField<TreeData>> StoredFields();
};
