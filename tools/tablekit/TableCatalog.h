#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tools/tablekit/TsvTable.h"

// The tables the build compiles, by table class name, with how each is compiled from its source.
class TableCatalog {
public:
    struct Table {
        std::string_view name;
        // Range tables also store their (empty) boundary list.
        bool withRegions;
        std::vector<std::uint8_t> (*compile)(const TsvTable& source);
    };

    // The eight tables the game loads, in loading order, then the sample table.
    static std::span<const Table> Tables();
    // The table of that class name, or null.
    static const Table* Find(std::string_view name);
};
