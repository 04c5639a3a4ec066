#pragma once
#include <string>
#include <string_view>
#include <vector>

// A table source as text: a header row naming the columns, then one row per record, cells separated by tabs.
// Blank lines and lines starting with "#" are notes, skipped but counted, so line numbers stay true.
class TsvTable {
public:
    struct Cell {
        std::string text;
        // 1-based, in characters.
        int column = 1;
    };
    struct Row {
        int line = 0;
        std::vector<Cell> cells;
    };

    // Splits UTF-8 text into rows; throws SourceError on bytes that are not UTF-8 or a row of the wrong width.
    static TsvTable Parse(std::string_view text, const std::string& file);

    std::string file;
    Row header;
    std::vector<Row> rows;
};
