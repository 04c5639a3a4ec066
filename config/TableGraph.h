#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/NrbfDocument.h"

// The parts of a table file's object graph that every table shares: a root of the table class whose
// m_Datas dictionary holds key/record pairs, and records whose stored fields are primitives or strings.
// Each function throws nrbf::FormatError naming the offset of the record at fault.
class TableGraph {
public:
    // One entry of m_Datas, in file order.
    struct Entry {
        std::uint32_t key;
        const nrbf::Object* record;
    };

    // A class name without namespace, outer classes or generic arguments.
    static std::string_view SimpleName(std::string_view className);
    // The root object, which must be an instance of the table class.
    static const nrbf::Object& Root(const nrbf::Document& document, std::string_view tableName);
    // The entries of the root's m_Datas, each record checked to be of the record class.
    static std::vector<Entry> Entries(const nrbf::Document& document, const nrbf::Object& root,
                                      std::string_view recordName);

    // A stored field of a record, converted to the record's type when the stored value fits it.
    static void ReadField(const nrbf::Document& document, const nrbf::Object& record, std::string_view name,
                          std::uint32_t& out);
    static void ReadField(const nrbf::Document& document, const nrbf::Object& record, std::string_view name,
                          std::int32_t& out);
    static void ReadField(const nrbf::Document& document, const nrbf::Object& record, std::string_view name,
                          std::uint8_t& out);
    static void ReadField(const nrbf::Document& document, const nrbf::Object& record, std::string_view name,
                          float& out);
    // A null string reads as the empty string, which every use of table texts treats alike.
    static void ReadField(const nrbf::Document& document, const nrbf::Object& record, std::string_view name,
                          std::string& out);
};
