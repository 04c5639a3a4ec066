#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"

// The share of other players a score beats, for one score band.
class PlayerRateData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "PlayerRateData";

    std::uint32_t ID = 0;
    std::uint32_t ScoreMin = 0;
    std::uint32_t ScoreMax = 0;
    // Whole percentage shown as "{0}%".
    std::int32_t PlayerRate = 0;

    std::uint32_t Key() const override { return ID; }
    static std::span<const StoredField<PlayerRateData>> StoredFields();
};
