#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"
#include "rules/RandomObject.h"

// The weights of the piece shapes within one score band.
class ShapeData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "ShapeData";

    std::uint32_t ID = 0;
    std::int32_t ScoreMin = 0;
    std::int32_t ScoreMax = 0;
    // Weight of a single block.
    std::int32_t Shape_1 = 0;
    // Weight of a vertical pair.
    std::int32_t Shape_2 = 0;
    // Weight of a horizontal pair.
    std::int32_t Shape_3 = 0;
    // Derived: (One, Shape_1), (TwoVertical, Shape_2), (TwoHorizontal, Shape_3).
    std::array<ShapeWeight, 3> Shape{};

    std::uint32_t Key() const override { return ID; }
    void DeserializeMember() override;
    static std::span<const StoredField<ShapeData>> StoredFields();
};
