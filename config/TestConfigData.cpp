/*
 * Rewrites Content in place once the row's stored columns are read, and names the three columns
 * that bind the table file to the row's members.
 */
#include "config/TestConfigData.h"

#include <array>

#include "config/ConfigParse.h"

void TestConfigData::DeserializeMember() { Content = ConfigParse::ReplaceNewLineSymbol(Content); }

std::span<const StoredField<TestConfigData>> TestConfigData::StoredFields() {
    static const std::array<StoredField<TestConfigData>, 3> fields{{
        {"ID", &TestConfigData::ID},
        {"Name", &TestConfigData::Name},
        {"Content", &TestConfigData::Content},
    }};
    return fields;
}
