#pragma once
#include <string>
#include <vector>

#include "config/NrbfDocument.h"
#include "tools/tablekit/NrbfWriter.h"

// Hand-made streams in the shape the standard formatter gives a table, with the parts each test varies.
namespace graph {

inline nrbf::MemberType Primitive(nrbf::PrimitiveType type) { return {nrbf::BinaryType::Primitive, type, {}, 0}; }
inline nrbf::MemberType SystemClass(std::string name) { return {nrbf::BinaryType::SystemClass, nrbf::PrimitiveType::Null, std::move(name), 0}; }
inline nrbf::MemberType ClassType(std::string name) { return {nrbf::BinaryType::Class, nrbf::PrimitiveType::Null, std::move(name), 2}; }
inline nrbf::MemberType StringType() { return {nrbf::BinaryType::String, nrbf::PrimitiveType::Null, {}, 0}; }
inline nrbf::MemberType ObjectType() { return {nrbf::BinaryType::Object, nrbf::PrimitiveType::Null, {}, 0}; }

// Header, library 2 and a root table object (id 1) whose m_Datas refers to the dictionary (id 3), then the
// dictionary and its comparer (id 4), ready for the pair array (id 5) with `count` pairs.
inline void BeginTable(nrbf::Writer& out, const std::string& table, const std::string& record, int count,
                       const std::string& mapMemberName = "ConfigBase`1+m_Datas") {
    out.Header(1);
    out.Library(2, "Assembly-CSharp");
    out.ClassWithMembersAndTypes(1, {"Assets.Config." + table, 2, {mapMemberName}, {SystemClass("Dictionary")}});
    out.Reference(3);
    out.ClassWithMembersAndTypes(3, {"System.Collections.Generic.Dictionary`2[[System.UInt32],[Assets.Config." + record + "]]", 0,
                                     {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                                     {Primitive(nrbf::PrimitiveType::Int32), SystemClass("Comparer"),
                                      Primitive(nrbf::PrimitiveType::Int32), SystemClass("Pair[]")}});
    out.Primitive(nrbf::PrimitiveType::Int32, std::int64_t{count});
    out.Reference(4);
    out.Primitive(nrbf::PrimitiveType::Int32, std::int64_t{7});
    out.Reference(5);
    out.ClassWithMembersAndTypes(4, {"Comparer", 0, {}, {}});
    out.BinaryArray(5, nrbf::BinaryArrayType::Single, {count}, SystemClass("Pair"));
}

// Pair number `index` (0-based) of key `key` whose value refers to record id `recordId`.
inline void Pair(nrbf::Writer& out, int index, std::uint32_t key, std::int32_t recordId, const std::string& record) {
    const std::int32_t id = -100 - index;
    if (index == 0)
        out.ClassWithMembersAndTypes(id, {"System.Collections.Generic.KeyValuePair`2", 0, {"key", "value"},
                                          {Primitive(nrbf::PrimitiveType::UInt32), ClassType("Assets.Config." + record)}});
    else
        out.ClassWithId(id, -100);
    out.Primitive(nrbf::PrimitiveType::UInt32, std::uint64_t{key});
    out.Reference(recordId);
}

}  // namespace graph
