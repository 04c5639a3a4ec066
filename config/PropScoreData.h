#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"
#include "rules/BlockTypes.h"

// A prop reward due at a tree count.
class PropScoreData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "PropScoreData";

    std::uint32_t ID = 0;
    // The tree count at which the reward is due.
    std::int32_t TreeNum = 0;
    // A GamePropType value.
    std::int32_t pType = 0;
    // Derived: pType as a prop.
    GamePropType PropType = GamePropType::Number;
    // How many of the prop are given.
    std::int32_t Num = 0;

    std::uint32_t Key() const override { return ID; }
    void DeserializeMember() override;
    static std::span<const StoredField<PropScoreData>> StoredFields();
};
