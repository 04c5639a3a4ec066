/*
 * Ties the display-text record to the shared table base, handing it the table's type name.
 */
#pragma once
#include <string_view>

#include "config/ConfigBase.h"
#include "config/ConstStringData.h"

// The display texts by id.
class ConstStringDataConfig : public ConfigBase<ConstStringData> {
public:
    static constexpr std::string_view kTypeName = "ConstStringDataConfig";

    ConstStringDataConfig() : ConfigBase(kTypeName) {}
};
