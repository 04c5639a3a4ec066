#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"

// A row of the sample table, which shows how a table is made and read; the game never loads it.
class TestConfigData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "TestConfigData";

    std::uint32_t ID = 0;
    std::string Name;
    // May hold written line breaks, which become line feeds.
    std::string Content;

    std::uint32_t Key() const override { return ID; }
    // Turns the written line-break sequences of Content into line feeds.
    void DeserializeMember() override;
    static std::span<const StoredField<TestConfigData>> StoredFields();
};
