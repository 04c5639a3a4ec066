#pragma once
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "config/ConfigConst.h"
#include "config/NrbfFormatError.h"
#include "config/NrbfReader.h"
#include "config/TableGraph.h"
#include "engine/Resources.h"

// Loads table files into typed tables. A table class T names its record class as T::Record, its simple
// name as T::kTypeName, and R::StoredFields() lists what the file stores of each record.
class ConfigLoadTool {
public:
    // Largest table file read from a stream; table files are a few kilobytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    // The table from its resource "Config/<T>". A missing or unreadable file is logged with the table's
    // name and the byte offset of the fault, and gives the table without rows, so the game still starts.
    template <typename T>
    static T LoadConfig() {
        const std::string path = ConfigConst::Format(ConfigConst::ConfigLoadPath, T::kTypeName);
        std::optional<std::vector<std::uint8_t>> bytes = engine::ResourceFiles::ReadBytes(path);
        if (!bytes) {
            LogFailure(T::kTypeName, path, "the table file is missing");
            return T();
        }
        return LoadOrEmpty<T>(*bytes, path);
    }

    // The table from an open stream, which is read to its end; null for a null stream.
    template <typename T>
    static std::optional<T> LoadConfig(std::istream* stream) {
        if (stream == nullptr) return std::nullopt;
        std::vector<std::uint8_t> bytes;
        char buffer[4096];
        while (*stream && bytes.size() <= kMaxFileBytes) {
            stream->read(buffer, sizeof buffer);
            bytes.insert(bytes.end(), buffer, buffer + stream->gcount());
        }
        const std::string source = "stream of " + std::string(T::kTypeName);
        if (bytes.size() > kMaxFileBytes) {
            LogFailure(T::kTypeName, source, "the stream is longer than any table file");
            return T();
        }
        return LoadOrEmpty<T>(bytes, source);
    }

    // The table held by the bytes of a table file, its records derived; throws nrbf::FormatError.
    template <typename T>
    static T Deserialize(std::span<const std::uint8_t> bytes) {
        return FromDocument<T>(nrbf::Reader::Parse(bytes));
    }

    // The table held by an object graph already read; throws nrbf::FormatError when it holds none.
    template <typename T>
    static T FromDocument(const nrbf::Document& document) {
        using R = typename T::Record;
        const nrbf::Object& root = TableGraph::Root(document, T::kTypeName);
        T table;
        for (const TableGraph::Entry& entry : TableGraph::Entries(document, root, R::kTypeName)) {
            auto record = std::make_unique<R>();
            for (const auto& field : R::StoredFields())
                std::visit([&](auto member) { TableGraph::ReadField(document, *entry.record, field.name, (*record).*member); },
                           field.member);
            // Each record derives its run-time fields as soon as it is read, so a bad value names its record.
            try {
                record->DeserializeMember();
            } catch (const std::exception& error) {
                throw nrbf::FormatError("record " + std::to_string(entry.key) + ": " + error.what(), entry.record->offset);
            }
            if (!table.Insert(entry.key, std::move(record)))
                throw nrbf::FormatError("key " + std::to_string(entry.key) + " appears twice in m_Datas", entry.record->offset);
        }
        return table;
    }

private:
    template <typename T>
    static T LoadOrEmpty(std::span<const std::uint8_t> bytes, const std::string& source) {
        try {
            return Deserialize<T>(bytes);
        } catch (const nrbf::FormatError& error) {
            LogFailure(T::kTypeName, source, std::string(error.what()) + " at byte offset " + std::to_string(error.Offset()));
        }
        return T();
    }

    static void LogFailure(std::string_view table, const std::string& source, const std::string& reason);
};
