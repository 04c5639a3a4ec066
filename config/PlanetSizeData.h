#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"

// How much the planet grows from a score on.
class PlanetSizeData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "PlanetSizeData";

    std::uint32_t ID = 0;
    // The score from which the row applies.
    std::int32_t Score = 0;
    float AddSize = 0;

    std::uint32_t Key() const override { return ID; }
    static std::span<const StoredField<PlanetSizeData>> StoredFields();
};
