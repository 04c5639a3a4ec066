/*
 * Serialises a table into one NRBF stream, with StoredFields deciding both the layout of a record
 * and the order of its values. Write emits the root, the dictionary, its comparer and the pair
 * array, then the records that the pairs refer to. Ids come from one counter, and an object is
 * often referred to before it is written, so its id must be reserved first and reused later. The
 * private overloads translate C++ field types into stream types and values. Changing the order of
 * calls changes the bytes and can break the match between a layout and the values after it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "config/ConfigConst.h"
#include "tools/tablekit/NrbfWriter.h"

// Writes a table as the standard .NET binary formatter writes the same classes: the table object, its
// Dictionary<uint, Record> (version, comparer, hash size, key/value pairs), then the records, each string
// written once and referred to after.
class TableWriter {
public:
    static inline const std::string kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static inline const std::string kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    // The bytes of the table file. `withRegions` adds the null boundary list that the range tables store.
    template <typename T>
    static std::vector<std::uint8_t> Write(const T& table, bool withRegions) {
        using R = typename T::Record;
        // These names nest: the pair name contains the key and record names with their assemblies,
        // and the dictionary and array names are built from the same pieces, so a change to one
        // piece reaches every generic type name.
        const std::string recordName = ConfigConst::Format(ConfigConst::ConfigNamespace, R::kTypeName);
        const std::string uintName = "[System.UInt32, " + kCoreLibrary + "]";
        const std::string recordRef = "[" + recordName + ", " + kLibrary + "]";
        const std::string pairName = "System.Collections.Generic.KeyValuePair`2[" + uintName + "," + recordRef + "]";
        const auto count = static_cast<std::int32_t>(table.Entries().Size());

        nrbf::Writer out;
        // One counter numbers everything. For two records the ids are root 1, library 2,
        // dictionary 3, comparer 4, pair array 5, first pair -6, its record 7, second pair -8, its
        // record 9, and strings from 10.
        std::int32_t nextId = 1;
        const std::int32_t rootId = nextId++;
        out.Header(rootId);
        const std::int32_t libraryId = nextId++;
        out.Library(libraryId, kLibrary);

        nrbf::ClassLayout root{ConfigConst::Format(ConfigConst::ConfigNamespace, T::kTypeName), libraryId, {}, {}};
        // When present, _regions comes first in the layout, so its null value must also be written
        // before the dictionary reference.
        if (withRegions) {
            root.memberNames.push_back("_regions");
            root.memberTypes.push_back(SystemClass("System.Collections.Generic.List`1[" + uintName + "]"));
        }
        // The formatter names a member declared in a base class after that class.
        root.memberNames.push_back("ConfigBase`1+m_Datas");
        root.memberTypes.push_back(SystemClass("System.Collections.Generic.Dictionary`2[" + uintName + "," + recordRef + "]"));
        out.ClassWithMembersAndTypes(rootId, root);
        if (withRegions) out.Null();
        // The dictionary's id is reserved here so the root can refer to it before the dictionary
        // itself is written.
        const std::int32_t mapId = nextId++;
        out.Reference(mapId);

        // Takes the dictionary's type name from the last root member, so m_Datas must remain the
        // last one added. Library id 0 selects the system form of the class record.
        nrbf::ClassLayout map{root.memberTypes.back().className, 0, {"Version", "Comparer", "HashSize", "KeyValuePairs"}, {}};
        map.memberTypes = {Primitive(nrbf::PrimitiveType::Int32),
                           SystemClass("System.Collections.Generic.GenericEqualityComparer`1[" + uintName + "]"),
                           Primitive(nrbf::PrimitiveType::Int32), SystemClass(pairName + "[]")};
        out.ClassWithMembersAndTypes(mapId, map);
        // The four values follow the order of the member names above: version, comparer, hash
        // size, pairs. The version equals the entry count.
        out.Primitive(nrbf::PrimitiveType::Int32, std::int64_t{count});
        const std::int32_t comparerId = nextId++;
        out.Reference(comparerId);
        out.Primitive(nrbf::PrimitiveType::Int32, std::int64_t{HashSize(count)});
        // An empty table has a null pair list and no array record, so no id is used up for it.
        const std::int32_t pairsId = count > 0 ? nextId++ : 0;
        if (count > 0)
            out.Reference(pairsId);
        else
            out.Null();
        // The comparer has no members, so its record ends with the layout and no values follow.
        out.ClassWithMembersAndTypes(comparerId, nrbf::ClassLayout{map.memberTypes[1].className, 0, {}, {}});

        std::vector<std::pair<std::int32_t, const R*>> records;
        if (count > 0) {
            out.BinaryArray(pairsId, nrbf::BinaryArrayType::Single, {count}, SystemClass(pairName));
            const nrbf::ClassLayout pair{pairName, 0, {"key", "value"},
                                         {Primitive(nrbf::PrimitiveType::UInt32), ClassType(recordName, libraryId)}};
            // Zero means that no pair has been written yet; it cannot clash with a real id,
            // because the counter starts at 1.
            std::int32_t pairLayoutId = 0;
            for (const auto& [key, record] : table.Entries()) {
                // Pairs are value types, which the formatter numbers below zero.
                const std::int32_t pairId = -(nextId++);
                // The first pair carries the full layout, and later pairs name that pair's id in
                // place of repeating it.
                if (pairLayoutId == 0) {
                    out.ClassWithMembersAndTypes(pairId, pair);
                    pairLayoutId = pairId;
                } else {
                    out.ClassWithId(pairId, pairLayoutId);
                }
                // The pair's values follow its class record at once, in layout order: the key
                // inline, then a reference to a record written later.
                out.Primitive(nrbf::PrimitiveType::UInt32, std::uint64_t{key});
                const std::int32_t recordId = nextId++;
                out.Reference(recordId);
                // The pointer is borrowed from the table, which must stay unchanged until the
                // records are written below.
                records.emplace_back(recordId, record.get());
            }
        }

        nrbf::ClassLayout recordLayout{recordName, libraryId, {}, {}};
        // Built once from the same list that the value loop walks, so names, types and values stay
        // in step.
        for (const auto& field : R::StoredFields()) {
            recordLayout.memberNames.emplace_back(field.name);
            recordLayout.memberTypes.push_back(std::visit([](auto member) { return FieldType(member); }, field.member));
        }
        std::unordered_map<std::string, std::int32_t> strings;
        std::int32_t recordLayoutId = 0;
        // The records are written only after the pair array is complete, since another object's
        // record between two pairs would be read as an array item.
        for (const auto& entry : records) {
            const std::int32_t recordId = entry.first;
            const R* record = entry.second;
            // The same scheme as for pairs: the first record defines the layout and the rest point
            // to it.
            if (recordLayoutId == 0) {
                out.ClassWithMembersAndTypes(recordId, recordLayout);
                recordLayoutId = recordId;
            } else {
                out.ClassWithId(recordId, recordLayoutId);
            }
            // Strings found here take their ids from the same counter, after those of all the
            // pairs and records.
            for (const auto& field : R::StoredFields())
                std::visit([&](auto member) { WriteField(out, record->*member, strings, nextId); }, field.member);
        }
        out.MessageEnd();
        return out.Bytes();
    }

private:
    static nrbf::MemberType Primitive(nrbf::PrimitiveType type) { return {nrbf::BinaryType::Primitive, type, {}, 0}; }
    // System types are identified by name alone, so the library id stays 0 and the primitive type
    // is just a filler.
    static nrbf::MemberType SystemClass(std::string name) {
        return {nrbf::BinaryType::SystemClass, nrbf::PrimitiveType::Null, std::move(name), 0};
    }
    static nrbf::MemberType ClassType(std::string name, std::int32_t libraryId) {
        return {nrbf::BinaryType::Class, nrbf::PrimitiveType::Null, std::move(name), libraryId};
    }

    // The parameter is an unnamed member pointer: its type alone selects the stream type. A new
    // field type needs an overload here and a matching WriteField, or the visits in Write do not
    // compile.
    template <typename R>
    static nrbf::MemberType FieldType(std::uint32_t R::*) { return Primitive(nrbf::PrimitiveType::UInt32); }
    template <typename R>
    static nrbf::MemberType FieldType(std::int32_t R::*) { return Primitive(nrbf::PrimitiveType::Int32); }
    template <typename R>
    static nrbf::MemberType FieldType(std::uint8_t R::*) { return Primitive(nrbf::PrimitiveType::Byte); }
    template <typename R>
    static nrbf::MemberType FieldType(float R::*) { return Primitive(nrbf::PrimitiveType::Single); }
    template <typename R>
    static nrbf::MemberType FieldType(std::string R::*) { return {nrbf::BinaryType::String, nrbf::PrimitiveType::Null, {}, 0}; }

    // Integers are widened to 64 bits to fit the value type that the writer takes; the primitive
    // type passed beside the value decides the width in the stream.
    static void WriteField(nrbf::Writer& out, std::uint32_t value, std::unordered_map<std::string, std::int32_t>&, std::int32_t&) {
        out.Primitive(nrbf::PrimitiveType::UInt32, std::uint64_t{value});
    }
    static void WriteField(nrbf::Writer& out, std::int32_t value, std::unordered_map<std::string, std::int32_t>&, std::int32_t&) {
        out.Primitive(nrbf::PrimitiveType::Int32, std::int64_t{value});
    }
    static void WriteField(nrbf::Writer& out, std::uint8_t value, std::unordered_map<std::string, std::int32_t>&, std::int32_t&) {
        out.Primitive(nrbf::PrimitiveType::Byte, std::uint64_t{value});
    }
    static void WriteField(nrbf::Writer& out, float value, std::unordered_map<std::string, std::int32_t>&, std::int32_t&) {
        out.Primitive(nrbf::PrimitiveType::Single, value);
    }
    static void WriteField(nrbf::Writer& out, const std::string& value, std::unordered_map<std::string, std::int32_t>& strings,
                           std::int32_t& nextId) {
        // Offers the next id but spends it only for new text. With the counter at 10, writing "A",
        // "B", "A" gives string 10, string 11, then a reference to 10.
        auto [it, added] = strings.emplace(value, nextId);
        if (!added) {
            out.Reference(it->second);
            return;
        }
        out.String(nextId++, value);
    }

    // The bucket count of a Dictionary grown one entry at a time to `count` entries.
    static std::int32_t HashSize(std::int32_t count);
};
