#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "config/ConfigDataBase.h"
#include "config/StoredField.h"

// A display text by numeric id, in Chinese and English.
class ConstStringData : public ConfigDataBase {
public:
    static constexpr std::string_view kTypeName = "ConstStringData";

    std::uint32_t ID = 0;
    // May hold format placeholders such as {0}.
    std::string CN;
    std::string EN;
    // The designer's note; never shown.
    std::string des;

    std::uint32_t Key() const override { return ID; }
    // Turns the written line-break sequences of both texts into line feeds.
    void DeserializeMember() override;
    static std::span<const StoredField<ConstStringData>> StoredFields();
};
