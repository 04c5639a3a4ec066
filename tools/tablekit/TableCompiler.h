/*
 * Builds a typed table from the text cells of a source, driven by the record class's StoredFields
 * list. Compile first maps the header's names to cell positions, then fills, derives and inserts
 * one record per row, and checks the finished table last. The member pointer in each field
 * descriptor selects the ParseCell and TypeText overloads, so a new stored type needs both. Work
 * stops at the first fault, and the table is returned only when every step has passed.
 */
#pragma once
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "config/ConfigParse.h"
#include "tools/tablekit/SourceError.h"
#include "tools/tablekit/TableChecks.h"
#include "tools/tablekit/TsvTable.h"

// Turns a table source into a table: the header must name every stored field of the record class once,
// each cell must hold a value of its field's type, keys must be unique, every record must derive, and the
// table must pass its checks. Any fault throws SourceError at the cell it concerns.
class TableCompiler {
public:
    template <typename T>
    static T Compile(const TsvTable& source) {
        using R = typename T::Record;
        // Maps a field name to its cell position, so the source may list its columns in any order.
        std::unordered_map<std::string, std::size_t> columns;
        for (std::size_t i = 0; i < source.header.cells.size(); ++i) {
            const TsvTable::Cell& cell = source.header.cells[i];
            bool known = false;
            for (const auto& field : R::StoredFields()) known = known || field.name == cell.text;
            if (!known) throw SourceError(source.file, source.header.line, cell.column, "no field '" + cell.text + "' in " + std::string(R::kTypeName));
            if (!columns.emplace(cell.text, i).second)
                throw SourceError(source.file, source.header.line, cell.column, "column '" + cell.text + "' appears twice");
        }
        // A missing column has no cell to point at, so the error is placed at column 1 of the
        // header line.
        for (const auto& field : R::StoredFields())
            if (!columns.contains(std::string(field.name)))
                throw SourceError(source.file, source.header.line, 1, "the header lacks the column " + std::string(field.name));

        T table;
        std::unordered_map<std::uint32_t, const TsvTable::Row*> rowsByKey;
        for (const TsvTable::Row& row : source.rows) {
            auto record = std::make_unique<R>();
            for (const auto& field : R::StoredFields()) {
                // Indexing is unchecked here, so each row must hold at least as many cells as the
                // header.
                const TsvTable::Cell& cell = row.cells[columns.at(std::string(field.name))];
                // The visit hands over the member pointer with its real type, so overload
                // resolution picks the parser that matches the field.
                std::visit([&](auto member) {
                    if (!ParseCell(cell.text, (*record).*member))
                        throw SourceError(source.file, row.line, cell.column,
                                          "'" + cell.text + "' is not " + TypeText((*record).*member) + " for " + std::string(field.name));
                }, field.member);
            }
            try {
                // Runs after all stored fields are filled, since it derives from them, and before
                // the table checks, which read derived values. A failure may involve several
                // fields, so it is reported at column 1.
                record->DeserializeMember();
            } catch (const ConfigParseError& error) {
                throw SourceError(source.file, row.line, 1, error.what());
            }
            // Read before the record is moved into the table, because the key is still needed for
            // the error text and the row index.
            const std::uint32_t key = record->Key();
            if (!table.Insert(key, std::move(record)))
                throw SourceError(source.file, row.line, row.cells[columns.at("ID")].column, "ID " + std::to_string(key) + " appears twice");
            // Points into the source, which outlives this call, so a table check that knows just a
            // key can be traced back to its line.
            rowsByKey.emplace(key, &row);
        }

        if (const std::optional<TableChecks::Problem> problem = TableChecks::Check(table)) {
            const TsvTable::Row* row = rowsByKey.at(problem->key);
            // A check may name a field that is not a source column; the error then falls back to
            // column 1 of the right row.
            const auto column = columns.find(std::string(problem->field));
            throw SourceError(source.file, row->line, column == columns.end() ? 1 : row->cells[column->second].column,
                              problem->message);
        }
        return table;
    }

private:
    static bool ParseCell(const std::string& text, std::uint32_t& out) { return Assign(ConfigParse::ParseUint(text), out); }
    static bool ParseCell(const std::string& text, std::int32_t& out) { return Assign(ConfigParse::ParseInt(text), out); }
    static bool ParseCell(const std::string& text, std::uint8_t& out) {
        const auto value = ConfigParse::ParseUint(text);
        // ParseUint accepts the full 32-bit range, so 256 parses but must be refused here before
        // the cast would wrap it to 0.
        if (!value || *value > std::numeric_limits<std::uint8_t>::max()) return false;
        out = static_cast<std::uint8_t>(*value);
        return true;
    }
    static bool ParseCell(const std::string& text, float& out) {
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, out);
        // Requiring the parse to stop at the end refuses trailing text: "1.5x" reads 1.5 but
        // leaves the x. from_chars ignores the locale, so the decimal mark is a point on every
        // machine.
        return error == std::errc() && at == end && !text.empty();
    }
    static bool ParseCell(const std::string& text, std::string& out) {
        out = text;
        return true;
    }

    // Leaves the target untouched when the parse gave no value.
    template <typename N>
    static bool Assign(std::optional<N> value, N& out) {
        if (!value) return false;
        out = *value;
        return true;
    }

    // The argument is used for its type alone; its value is ignored.
    static std::string TypeText(std::uint32_t) { return "an unsigned 32-bit integer"; }
    static std::string TypeText(std::int32_t) { return "a signed 32-bit integer"; }
    static std::string TypeText(std::uint8_t) { return "an integer from 0 to 255"; }
    static std::string TypeText(float) { return "a decimal number"; }
    static std::string TypeText(const std::string&) { return "text"; }
};
