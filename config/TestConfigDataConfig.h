/*
 * Instantiates the shared ConfigBase table for TestConfigData rows and hands it the table class
 * name.
 */
#pragma once
#include <string_view>

#include "config/ConfigBase.h"
#include "config/TestConfigData.h"

// The sample table.
class TestConfigDataConfig : public ConfigBase<TestConfigData> {
public:
    static constexpr std::string_view kTypeName = "TestConfigDataConfig";

    TestConfigDataConfig() : ConfigBase(kTypeName) {}
};
