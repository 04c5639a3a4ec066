#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"

// Which level and shape bands apply to a band of play counts.
class GamePlayCountData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "GamePlayCountData";

    std::uint32_t ID = 0;
    // The band of play counts, both ends included.
    std::uint32_t MinCount = 0;
    std::uint32_t MaxCount = 0;
    // Keys of NumberLevelData rows, separated by ":".
    std::string NumberStr;
    // Keys of ShapeData rows, separated by ":".
    std::string ShapeStr;
    // Derived from NumberStr; nothing when it is empty.
    std::optional<std::vector<std::uint32_t>> NumberIDs = std::vector<std::uint32_t>();
    // Derived from ShapeStr; nothing when it is empty.
    std::optional<std::vector<std::uint32_t>> ShapeIDs = std::vector<std::uint32_t>();

    std::uint32_t Key() const override { return ID; }
    void DeserializeMember() override;
    static std::span<const StoredField<GamePlayCountData>> StoredFields();
};
