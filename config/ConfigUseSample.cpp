/*
 * Loads two tables on start and reads the sample one both by walking its rows and by key.
 */
#include "config/ConfigUseSample.h"

#include "config/ConfigLoadTool.h"
#include "engine/Log.h"

void ConfigUseSample::Start() {
    ConstStringData = ConfigLoadTool::LoadConfig<ConstStringDataConfig>();
    TestConfigData = ConfigLoadTool::LoadConfig<TestConfigDataConfig>();
    const auto& rows = TestConfigData.GetDataList();
    // The leading :: reaches the record type, which the member of the same name hides here.
    for (const ::TestConfigData* row : rows)
        engine::Debug::Log(std::to_string(row->ID) + " " + row->Content + "  " + row->Name);
    // A failed load also gives an empty table, and front() needs a row.
    if (rows.empty()) return;
    if (const ::TestConfigData* first = TestConfigData.GetData(rows.front()->ID))
        engine::Debug::Log(std::to_string(first->ID) + " " + first->Content + " " + first->Name);
}
