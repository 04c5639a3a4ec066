#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"
#include "rules/RandomObject.h"

// The weights of the levels of new blocks within one score band.
class NumberLevelData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "NumberLevelData";

    std::uint32_t ID = 0;
    // The band, both ends included.
    std::int32_t ScoreMin = 0;
    std::int32_t ScoreMax = 0;
    std::int32_t NumLv_1 = 0;
    std::int32_t NumLv_2 = 0;
    std::int32_t NumLv_3 = 0;
    std::int32_t NumLv_4 = 0;
    std::int32_t NumLv_5 = 0;
    std::int32_t NumLv_6 = 0;
    std::int32_t NumLv_7 = 0;
    std::int32_t NumLv_8 = 0;
    std::int32_t NumLv_9 = 0;
    std::int32_t NumLv_10 = 0;
    // Derived: entry i is level i + 1 with the weight NumLv_(i + 1).
    std::array<BlcokGenerateWeight, 10> NumberLv{};

    std::uint32_t Key() const override { return ID; }
    void DeserializeMember() override;
    static std::span<const StoredField<NumberLevelData>> StoredFields();
};
