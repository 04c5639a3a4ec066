/*
 * Builds a .NET binary serialization stream by appending to one byte buffer, m_Bytes. Each record
 * method puts down its record type byte and then the record's fields, while the values of a class
 * or array are left to further calls by the caller. The caller therefore keeps the order: Header
 * first, a Library before the classes that name it, as many values as a layout or length promises,
 * and MessageEnd last. Primitive, ClassInfo and AdditionalInfo write pieces without a record type
 * byte, which make sense only inside a record.
 */
#include "tools/tablekit/NrbfWriter.h"

#include <cstring>
#include <stdexcept>

namespace nrbf {

template <typename T>
void Writer::Put(T value) {
    // Copies the value in the host's byte order, which on a little-endian machine is the order the
    // format wants: an Int32 of 1 becomes 01 00 00 00.
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    m_Bytes.insert(m_Bytes.end(), bytes, bytes + sizeof(T));
}

void Writer::I32(std::int32_t value) { Put(value); }

void Writer::Header(std::int32_t rootId) {
    U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    I32(rootId);
    // The header id, then the format version as major 1 and minor 0.
    I32(-1);
    I32(1);
    I32(0);
}

void Writer::Library(std::int32_t id, std::string_view name) {
    U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    I32(id);
    LengthPrefixedString(name);
}

// The count comes from memberNames while the types are written from memberTypes, so both lists
// must have the same length and order.
void Writer::ClassInfo(std::int32_t id, const ClassLayout& layout) {
    I32(id);
    LengthPrefixedString(layout.name);
    I32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string& name : layout.memberNames) LengthPrefixedString(name);
}

// Adds what the binary type byte alone can't tell. Types in the default branch, such as String and
// Object, need nothing more.
void Writer::AdditionalInfo(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: U8(static_cast<std::uint8_t>(type.primitive)); break;
        case BinaryType::SystemClass: LengthPrefixedString(type.className); break;
        case BinaryType::Class:
            LengthPrefixedString(type.className);
            I32(type.libraryId);
            break;
        default: break;
    }
}

void Writer::ClassWithMembersAndTypes(std::int32_t id, const ClassLayout& layout) {
    // A library id of 0 marks a system class. It decides both the record type and whether a
    // library id ends the record, and a reader relies on the two agreeing.
    const bool system = layout.libraryId == 0;
    U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes));
    ClassInfo(id, layout);
    // All the type bytes come before any additional info, hence two loops. For an Int32 and a
    // String member that makes two type bytes, then a single primitive type byte.
    for (const MemberType& type : layout.memberTypes) U8(static_cast<std::uint8_t>(type.binaryType));
    for (const MemberType& type : layout.memberTypes) AdditionalInfo(type);
    if (!system) I32(layout.libraryId);
}

// Leaves the member types out, so a reader has to know them from elsewhere.
void Writer::ClassWithMembers(std::int32_t id, const ClassLayout& layout) {
    const bool system = layout.libraryId == 0;
    U8(static_cast<std::uint8_t>(system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers));
    ClassInfo(id, layout);
    if (!system) I32(layout.libraryId);
}

// Reuses the layout of an earlier class record whose object id is metadataId, so a repeated class
// costs 9 bytes before its values instead of all its names and types.
void Writer::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
    I32(id);
    I32(metadataId);
}

void Writer::String(std::int32_t id, std::string_view text) {
    U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    I32(id);
    LengthPrefixedString(text);
}

void Writer::Reference(std::int32_t id) {
    U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    I32(id);
}

void Writer::Null() { U8(static_cast<std::uint8_t>(RecordType::ObjectNull)); }

// Stands for count nulls in a row. The short form holds its count in one byte: 255 nulls take 2
// bytes, 256 take 5.
void Writer::NullRun(std::int32_t count) {
    if (count < 256) {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        U8(static_cast<std::uint8_t>(count));
    } else {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        I32(count);
    }
}

// Carries its own type byte, for places where the declared type doesn't tell the reader which
// primitive follows.
void Writer::MemberPrimitiveTyped(PrimitiveType type, const Value& value) {
    U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
    U8(static_cast<std::uint8_t>(type));
    Primitive(type, value);
}

// Writes only the head; the elements follow through Primitive with this same type, with no record
// byte between them.
void Writer::ArraySinglePrimitive(std::int32_t id, std::int32_t length, PrimitiveType type) {
    U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    I32(id);
    I32(length);
    U8(static_cast<std::uint8_t>(type));
}

// Elements follow as records of their own, and a NullRun among them fills as many places as its
// count.
void Writer::ArraySingleObject(std::int32_t id, std::int32_t length) {
    U8(static_cast<std::uint8_t>(RecordType::ArraySingleObject));
    I32(id);
    I32(length);
}

void Writer::ArraySingleString(std::int32_t id, std::int32_t length) {
    U8(static_cast<std::uint8_t>(RecordType::ArraySingleString));
    I32(id);
    I32(length);
}

void Writer::BinaryArray(std::int32_t id, BinaryArrayType shape, const std::vector<std::int32_t>& lengths,
                         const MemberType& itemType) {
    U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
    I32(id);
    U8(static_cast<std::uint8_t>(shape));
    // The rank, taken from the number of lengths; a rectangular array of lengths 2 and 3 expects 6
    // items.
    I32(static_cast<std::int32_t>(lengths.size()));
    for (std::int32_t length : lengths) I32(length);
    // Only the offset shapes carry lower bounds, one for each dimension, and these are written as
    // zero. Other shapes must not have them, or the item type would be read from the wrong place.
    if (shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
        shape == BinaryArrayType::RectangularOffset)
        for (std::size_t i = 0; i < lengths.size(); ++i) I32(0);
    U8(static_cast<std::uint8_t>(itemType.binaryType));
    AdditionalInfo(itemType);
}

void Writer::MessageEnd() { U8(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

// Writes the bare value, so the reader must already know the type. The value is converted to the
// type asked for, whichever number kind it holds.
void Writer::Primitive(PrimitiveType type, const Value& value) {
    auto integer = [&]() -> std::int64_t {
        if (const auto* s = std::get_if<std::int64_t>(&value)) return *s;
        // A value above the signed range keeps its bits here, and the UInt64 case casts it back to
        // the same number.
        if (const auto* u = std::get_if<std::uint64_t>(&value)) return static_cast<std::int64_t>(*u);
        if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
        throw std::invalid_argument("not an integer value");
    };
    // Falls back to integers, so a whole number held as Int64 can fill a Single or Double.
    auto real = [&]() -> double {
        if (const auto* f = std::get_if<float>(&value)) return *f;
        if (const auto* d = std::get_if<double>(&value)) return *d;
        return static_cast<double>(integer());
    };
    switch (type) {
        case PrimitiveType::Boolean: U8(integer() != 0); break;
        case PrimitiveType::Byte: U8(static_cast<std::uint8_t>(integer())); break;
        case PrimitiveType::SByte: Put(static_cast<std::int8_t>(integer())); break;
        case PrimitiveType::Int16: Put(static_cast<std::int16_t>(integer())); break;
        case PrimitiveType::UInt16: Put(static_cast<std::uint16_t>(integer())); break;
        case PrimitiveType::Int32: Put(static_cast<std::int32_t>(integer())); break;
        case PrimitiveType::UInt32: Put(static_cast<std::uint32_t>(integer())); break;
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan: Put(integer()); break;
        case PrimitiveType::UInt64:
        case PrimitiveType::DateTime: Put(static_cast<std::uint64_t>(integer())); break;
        case PrimitiveType::Single: Put(static_cast<float>(real())); break;
        case PrimitiveType::Double: Put(real()); break;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal: {
            // Both need a value that holds a string, else std::get throws. Decimal goes out as
            // text with a length, Char as its bare encoded bytes.
            const std::string& text = std::get<std::string>(value);
            if (type == PrimitiveType::Decimal)
                LengthPrefixedString(text);
            else
                m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
            break;
        }
        case PrimitiveType::Null:
        case PrimitiveType::String: throw std::invalid_argument("Null and String have no inline value");
    }
}

// The length counts bytes, not characters, and goes out seven bits at a time, lowest first, with
// the high bit set while more follow: 300 becomes AC 02. The loop runs at least once, so empty
// text still writes a zero length.
void Writer::LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        U8(byte);
    } while (length != 0);
    m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}

// Appends the bytes as given, with no record type or length added.
void Writer::Raw(std::initializer_list<std::uint8_t> bytes) { m_Bytes.insert(m_Bytes.end(), bytes); }

}  // namespace nrbf
