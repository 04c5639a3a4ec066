#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/NrbfDocument.h"
#include "config/NrbfTypes.h"

namespace nrbf {

// Writes MS-NRBF records one by one; the caller decides the graph's shape and ids.
class Writer {
public:
    // The stream header; the header id is -1, as the standard formatter writes it.
    void Header(std::int32_t rootId);
    void Library(std::int32_t id, std::string_view name);
    // A class record with member names and types; a layout without a library writes the system form.
    void ClassWithMembersAndTypes(std::int32_t id, const ClassLayout& layout);
    // A class record with member names only; its values must follow as records.
    void ClassWithMembers(std::int32_t id, const ClassLayout& layout);
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    void String(std::int32_t id, std::string_view text);
    void Reference(std::int32_t id);
    void Null();
    // A run of nulls in an array, in the short form below 256.
    void NullRun(std::int32_t count);
    // A primitive value written as its own record, for members typed Object.
    void MemberPrimitiveTyped(PrimitiveType type, const Value& value);
    // Array records; their items follow.
    void ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType type);
    void ArraySingleObject(std::int32_t id, std::int32_t length);
    void ArraySingleString(std::int32_t id, std::int32_t length);
    void BinaryArray(std::int32_t id, BinaryArrayType shape, const std::vector<std::int32_t>& lengths,
                     const MemberType& itemType);
    void MessageEnd();

    // A primitive value inline, as a typed member or a primitive array item.
    void Primitive(PrimitiveType type, const Value& value);
    void LengthPrefixedString(std::string_view text);
    // Any bytes, for streams that are wrong on purpose.
    void Raw(std::initializer_list<std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }

private:
    void U8(std::uint8_t value) { m_Bytes.push_back(value); }
    void I32(std::int32_t value);
    template <typename T>
    void Put(T value);
    void ClassInfo(std::int32_t id, const ClassLayout& layout);
    void AdditionalInfo(const MemberType& type);

    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace nrbf
