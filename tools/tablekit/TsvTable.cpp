/*
 * Turns tab-separated text into a table that remembers where each cell came from. Parse cuts the
 * text into lines, drops notes and hands each remaining line to SplitRow, which checks the bytes
 * through CharLength and cuts at tabs. The first remaining line becomes the header, and its cell
 * count is the width later rows must have. Any failure throws SourceError with file, line and
 * column, so no partial table is returned.
 */
#include "tools/tablekit/TsvTable.h"

#include "tools/tablekit/SourceError.h"

namespace {

// The number of bytes of the UTF-8 character that starts with `lead`, or 0 for a byte that cannot start one.
int CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte leads begin at 0xC2.
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

TsvTable::Row SplitRow(std::string_view line, int lineNumber, const std::string& file) {
    TsvTable::Row row{lineNumber, {}};
    TsvTable::Cell cell;
    int column = 1;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const int length = CharLength(lead);
        // The length test comes first, so the loop below cannot read past the line when a
        // character is cut off at its end.
        if (length == 0 || i + length > line.size()) throw SourceError(file, lineNumber, column, "text is not UTF-8");
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80)
                throw SourceError(file, lineNumber, column, "text is not UTF-8");
        if (lead == '\t') {
            row.cells.push_back(std::move(cell));
            // The moved-from cell is replaced, so the next one starts with empty text. For "a",
            // tab, "bc" the tab is column 2 and the second cell gets column 3.
            cell = TsvTable::Cell{};
            cell.column = column + 1;
        } else {
            cell.text.append(line.substr(i, length));
        }
        i += length;
        // One step per character, not per byte: a two-byte letter moves i by 2 and column by 1.
        ++column;
    }
    // Runs even after a trailing tab, so a row has one cell more than it has tabs and is never
    // without cells.
    row.cells.push_back(std::move(cell));
    return row;
}

}  // namespace

TsvTable TsvTable::Parse(std::string_view text, const std::string& file) {
    TsvTable table;
    table.file = file;
    bool haveHeader = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // One past the size ends the loop after the last line. Text ending in a newline gives one
        // more empty line, which is skipped.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        // Drops the carriage return of a CRLF ending, which would otherwise stay in the last cell
        // and keep a blank line from being empty.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        Row row = SplitRow(line, lineNumber, file);
        if (!haveHeader) {
            table.header = std::move(row);
            haveHeader = true;
            continue;
        }
        if (row.cells.size() != table.header.cells.size())
            throw SourceError(file, lineNumber, row.cells.back().column,
                              "row has " + std::to_string(row.cells.size()) + " cells, the header names " +
                                  std::to_string(table.header.cells.size()));
        table.rows.push_back(std::move(row));
    }
    if (!haveHeader) throw SourceError(file, lineNumber, 1, "no header row");
    return table;
}
