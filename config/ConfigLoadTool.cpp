/*
 * Builds the one error line that is logged whenever a load gives up and returns an empty table.
 */
#include "config/ConfigLoadTool.h"

#include "engine/Log.h"

void ConfigLoadTool::LogFailure(std::string_view table, const std::string& source, const std::string& reason) {
    engine::Debug::LogError("table " + std::string(table) + " failed to load from " + source + ": " + reason +
                            "; the game goes on without its rows");
}
