#include "config/NrbfReader.h"

#include <bit>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "config/NrbfFormatError.h"

namespace nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian and read by copying");

// Walks the text one code point at a time: the lead byte gives the length and the first bits, and
// each following byte must look like 10xxxxxx and adds six more. The empty text is valid.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        std::uint32_t codePoint;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length, so overlong forms are
        // refused: the bytes C0 80 decode to 0, which is below 0x80. The surrogate range and
        // values above 0x10FFFF are refused too.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Guards the cast to PrimitiveType: the codes run from 1 to 18 with a gap at 4.
bool IsPrimitiveCode(std::uint8_t code) { return code >= 1 && code <= 18 && code != 4; }

// Fewest bytes one value of the type takes, for checking counts against what is left of the stream.
std::size_t MinSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        // Covers the one-byte types as well as Char and Decimal, whose size varies; an empty
        // length-prefixed text still takes its one prefix byte.
        default: return 1;
    }
}

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    return "?";
}

std::string ItemTypeName(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive: return PrimitiveName(type.primitive);
        case BinaryType::String: return "String";
        case BinaryType::Object: return "Object";
        case BinaryType::SystemClass:
        case BinaryType::Class: return type.className;
        case BinaryType::ObjectArray: return "Object[]";
        case BinaryType::StringArray: return "String[]";
        case BinaryType::PrimitiveArray: return std::string(PrimitiveName(type.primitive)) + "[]";
    }
    return "Object";
}

// One item read where a record is expected: a value, or a run of nulls that stands for several items.
struct ItemRecord {
    Value value;
    // Set only for a run of nulls, and then `value` carries nothing. A run may be 0, which adds no
    // item.
    std::optional<std::int32_t> nullRun;
};

// The single pass over one stream; the Document is filled from its results.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    // Reads the header, then top-level records up to the end marker, and settles the references
    // last. Bytes behind the end marker are not looked at.
    void Run() {
        const std::size_t start = m_Pos;
        if (U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            Fail("not a binary object graph: the stream header record is missing", start);
        rootId = I32();
        I32();  // header id, unused by this format's readers
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != 1 || minor != 0)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), start);

        for (;;) {
            const std::size_t recordStart = m_Pos;
            const std::uint8_t type = U8();
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                // Libraries and objects are the only records allowed at this level; references and
                // nulls make sense only as values inside an object.
                ReadLibrary(recordStart);
            } else if (DefinesObject(type)) {
                ReadObjectRecord(type, recordStart);
            } else {
                Fail("unexpected record type " + std::to_string(type) + " between objects", recordStart);
            }
        }

        if (!index.contains(rootId)) Fail("the root object " + std::to_string(rootId) + " is never defined", start);
        // This has to wait until all records are read, because a reference may stand before the
        // object it names. Once it passes, each reference in the graph leads to an object, and a
        // failure reports where the reference itself stands.
        for (const auto& [id, offset] : m_References)
            if (!index.contains(id)) Fail("reference to object " + std::to_string(id) + ", which is never defined", offset);
    }

    // These four are the results, complete only after Run has returned normally. `index` maps an
    // object's id to its position in `objects`, so neither may be reordered alone.
    std::int32_t rootId = 0;
    std::vector<Object> objects;
    std::unordered_map<std::int32_t, std::size_t> index;
    std::map<std::int32_t, std::string> libraries;

private:
    [[noreturn]] void Fail(const std::string& message, std::size_t offset) const { throw FormatError(message, offset); }

    std::size_t Remaining() const { return m_Bytes.size() - m_Pos; }

    // Compares against what is left rather than adding to the position, so a huge count cannot
    // wrap around and pass. Whatever advances m_Pos has to go through this check first.
    void Need(std::size_t count, const char* what) const {
        if (count > Remaining())
            Fail(std::string("file ends inside ") + what + ": " + std::to_string(count) + " bytes needed, " +
                     std::to_string(Remaining()) + " left",
                 m_Pos);
    }

    template <typename T>
    T Read(const char* what) {
        Need(sizeof(T), what);
        T value;
        // Values stand at arbitrary offsets, so they are copied out instead of being read through
        // a cast pointer that could be misaligned.
        std::memcpy(&value, m_Bytes.data() + m_Pos, sizeof(T));
        m_Pos += sizeof(T);
        return value;
    }

    std::uint8_t U8(const char* what = "a record") { return Read<std::uint8_t>(what); }
    std::int32_t I32(const char* what = "a record") { return Read<std::int32_t>(what); }

    // A count that is followed by at least `minBytesEach` bytes per counted thing.
    std::int32_t Count(const char* what, std::size_t minBytesEach) {
        const std::size_t at = m_Pos;
        const std::int32_t count = I32(what);
        if (count < 0) Fail(std::string("negative ") + what + " " + std::to_string(count), at);
        // The product is formed in 64 bits so it cannot wrap. A `minBytesEach` of 0 switches this
        // bound off, which the array lengths use because their real bound is known only later.
        if (static_cast<std::uint64_t>(count) * minBytesEach > Remaining())
            Fail(std::string(what) + " " + std::to_string(count) + " is more than the " + std::to_string(Remaining()) +
                     " bytes left can hold",
                 at);
        return count;
    }

    // The length comes first, seven bits per byte with the lowest bits first, and a set high bit
    // means another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string LengthPrefixedString(const char* what) {
        const std::size_t at = m_Pos;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t byte = U8(what);
            // The fifth byte supplies bits 28 to 30, so anything above 7 would exceed a 31-bit
            // length. The test also refuses a set high bit there, so the loop ends after five
            // bytes at the latest.
            if (i == 4 && byte > 0x07) Fail(std::string("length prefix of ") + what + " is out of range", at);
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) break;
        }
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Pos), length);
        // The position still points at the first byte of the text here, so the error names the
        // text and not its length prefix.
        if (!IsValidUtf8(text)) Fail(std::string(what) + " is not valid UTF-8", m_Pos);
        m_Pos += length;
        return text;
    }

    PrimitiveType PrimitiveCode(bool allowNullAndString) {
        const std::size_t at = m_Pos;
        const std::uint8_t code = U8();
        if (!IsPrimitiveCode(code)) Fail("unknown primitive type " + std::to_string(code), at);
        const auto type = static_cast<PrimitiveType>(code);
        // Null and String are known codes, but ReadPrimitive has no inline form for them; refusing
        // them here puts the error at the code itself.
        if (!allowNullAndString && (type == PrimitiveType::Null || type == PrimitiveType::String))
            Fail(std::string("primitive type ") + PrimitiveName(type) + " is not allowed here", at);
        return type;
    }

    // Widens on the way in: signed integers become 64-bit signed and unsigned ones 64-bit
    // unsigned, so users of a Value need not tell the stored widths apart. Char and Decimal stay
    // text, and TimeSpan and DateTime keep their raw 64 bits.
    Value ReadPrimitive(PrimitiveType type) {
        const char* what = PrimitiveName(type);
        switch (type) {
            case PrimitiveType::Boolean: return U8(what) != 0;
            case PrimitiveType::Byte: return std::uint64_t{U8(what)};
            case PrimitiveType::SByte: return std::int64_t{Read<std::int8_t>(what)};
            case PrimitiveType::Char: return ReadChar();
            case PrimitiveType::Decimal: return LengthPrefixedString("a Decimal");
            case PrimitiveType::Double: return Read<double>(what);
            case PrimitiveType::Single: return Read<float>(what);
            case PrimitiveType::Int16: return std::int64_t{Read<std::int16_t>(what)};
            case PrimitiveType::Int32: return std::int64_t{Read<std::int32_t>(what)};
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan: return Read<std::int64_t>(what);
            case PrimitiveType::UInt16: return std::uint64_t{Read<std::uint16_t>(what)};
            case PrimitiveType::UInt32: return std::uint64_t{Read<std::uint32_t>(what)};
            case PrimitiveType::UInt64:
            case PrimitiveType::DateTime: return Read<std::uint64_t>(what);
            case PrimitiveType::Null:
            case PrimitiveType::String: break;
        }
        Fail(std::string("primitive type ") + what + " has no inline value", m_Pos);
    }

    std::string ReadChar() {
        const std::size_t at = m_Pos;
        const std::uint8_t lead = U8("a Char");
        // A byte that cannot start a character also falls into the last case; the UTF-8 check
        // below then refuses it.
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
        // The lead byte is already consumed, so only the rest has to be there. The text is then
        // taken from `at`, which includes the lead.
        Need(length - 1, "a Char");
        std::string text(reinterpret_cast<const char*>(m_Bytes.data() + at), length);
        if (!IsValidUtf8(text)) Fail("a Char is not valid UTF-8", at);
        m_Pos = at + length;
        return text;
    }

    // Charges values to the budget of the whole graph. Call it before storing them: a few bytes of
    // null run can stand for a great many items, so the file's size alone does not limit memory.
    void TakeValues(std::size_t count, std::size_t at) {
        if (count > m_ValuesLeft)
            Fail("the graph holds more than " + std::to_string(Reader::kMaxValues) + " values", at);
        m_ValuesLeft -= count;
    }

    // Decides for top-level records and for nested values alike whether ReadObjectRecord may be
    // called. A record type added to its switch must be added here too, or it is never reached.
    static bool DefinesObject(std::uint8_t type) {
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return true;
            default: return false;
        }
    }

    void ReadLibrary(std::size_t start) {
        const std::int32_t id = I32();
        std::string name = LengthPrefixedString("a library name");
        // Library ids are kept apart from object ids, so the same number may appear in both.
        if (!libraries.emplace(id, std::move(name)).second)
            Fail("library " + std::to_string(id) + " is defined twice", start);
    }

    // Reads the record of one object, and every record nested in it; returns the object's id.
    std::int32_t ReadObjectRecord(std::uint8_t type, std::size_t start) {
        if (mDepth >= Reader::kMaxDepth)
            Fail("records nested deeper than " + std::to_string(Reader::kMaxDepth), start);
        ++mDepth;
        Object object;
        object.offset = start;
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId: ReadClassWithId(object); break;
            case RecordType::SystemClassWithMembers: ReadClass(object, false, false); break;
            case RecordType::ClassWithMembers: ReadClass(object, false, true); break;
            case RecordType::SystemClassWithMembersAndTypes: ReadClass(object, true, false); break;
            case RecordType::ClassWithMembersAndTypes: ReadClass(object, true, true); break;
            case RecordType::BinaryObjectString:
                object.kind = Object::Kind::String;
                object.id = I32();
                object.text = LengthPrefixedString("a string");
                break;
            case RecordType::BinaryArray: ReadBinaryArray(object); break;
            case RecordType::ArraySinglePrimitive: ReadArraySinglePrimitive(object); break;
            case RecordType::ArraySingleObject: ReadArraySingle(object, "Object"); break;
            case RecordType::ArraySingleString: ReadArraySingle(object, "String"); break;
            default: Fail("record type " + std::to_string(type) + " does not define an object", start);
        }
        --mDepth;
        const std::int32_t id = object.id;
        if (id == 0) Fail("object id 0 is not allowed", start);
        if (!index.emplace(id, objects.size()).second) Fail("object " + std::to_string(id) + " is defined twice", start);
        objects.push_back(std::move(object));
        return id;
    }

    // Reads a class record that declares its own layout, in stream order: id, name, member names,
    // then types and library id where the record kind has them, then the values. The two flags say
    // which optional parts are present.
    void ReadClass(Object& object, bool withTypes, bool withLibrary) {
        auto layout = std::make_shared<ClassLayout>();
        object.id = I32();
        layout->name = LengthPrefixedString("a class name");
        // Each member name takes at least its length prefix, so one byte per member is a sound
        // lower bound before reserving.
        const std::int32_t count = Count("member count", 1);
        layout->memberNames.reserve(count);
        for (std::int32_t i = 0; i < count; ++i) layout->memberNames.push_back(LengthPrefixedString("a member name"));
        if (withTypes) ReadMemberTypes(*layout, count);
        if (withLibrary) layout->libraryId = I32();
        object.layout = layout;
        // Must precede ReadMembers: a member may hold another object of the same class, whose
        // record refers back to this layout by this id.
        m_Layouts[object.id] = layout;
        ReadMembers(object);
    }

    // Reads an object that reuses an earlier layout. The metadata id is the id of the object that
    // declared the class, not of one that merely reused it, and the layout is shared instead of
    // copied.
    void ReadClassWithId(Object& object) {
        object.id = I32();
        const std::size_t at = m_Pos;
        const std::int32_t metadataId = I32();
        auto it = m_Layouts.find(metadataId);
        if (it == m_Layouts.end()) Fail("class metadata " + std::to_string(metadataId) + " is not defined before use", at);
        object.layout = it->second;
        ReadMembers(object);
    }

    // Reads what follows a type code: a primitive code, a class name, or a class name with a
    // library id. The remaining types carry nothing more, and reading a byte for them would shift
    // everything after it.
    MemberType ReadAdditionalInfo(BinaryType binaryType) {
        MemberType type;
        type.binaryType = binaryType;
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = PrimitiveCode(false); break;
            case BinaryType::SystemClass: type.className = LengthPrefixedString("a class name"); break;
            case BinaryType::Class:
                type.className = LengthPrefixedString("a class name");
                type.libraryId = I32();
                break;
            default: break;
        }
        return type;
    }

    BinaryType BinaryTypeCode() {
        const std::size_t at = m_Pos;
        const std::uint8_t code = U8();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Fail("unknown member type " + std::to_string(code), at);
        return static_cast<BinaryType>(code);
    }

    void ReadMemberTypes(ClassLayout& layout, std::int32_t count) {
        Need(static_cast<std::size_t>(count), "member types");
        std::vector<BinaryType> binaryTypes;
        binaryTypes.reserve(count);
        // All type codes come first and the extra information for all members after them, so the
        // two loops cannot be merged.
        for (std::int32_t i = 0; i < count; ++i) binaryTypes.push_back(BinaryTypeCode());
        layout.memberTypes.reserve(count);
        for (BinaryType binaryType : binaryTypes) layout.memberTypes.push_back(ReadAdditionalInfo(binaryType));
    }

    void ReadMembers(Object& object) {
        const ClassLayout& layout = *object.layout;
        const std::size_t count = layout.memberNames.size();
        // Every member value takes at least one byte, so this bounds the allocation by the input.
        Need(count, "member values");
        TakeValues(count, m_Pos);
        object.values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Only a member declared as primitive stands inline without a record type byte. Other
            // members, and those of a layout without types, come as a record, and `false` makes
            // each record stand for exactly one member.
            if (!layout.memberTypes.empty() && layout.memberTypes[i].binaryType == BinaryType::Primitive)
                object.values.push_back(ReadPrimitive(layout.memberTypes[i].primitive));
            else
                object.values.push_back(ReadItemRecord(false).value);
        }
    }

    // A value written as a record: a reference, a null, a typed primitive or an object defined in place.
    ItemRecord ReadItemRecord(bool inArray) {
        for (;;) {
            const std::size_t start = m_Pos;
            const std::uint8_t type = U8("a value record");
            switch (static_cast<RecordType>(type)) {
                // A library record may precede a value but is none itself, so the loop goes on to
                // the next record.
                case RecordType::BinaryLibrary: ReadLibrary(start); continue;
                case RecordType::ObjectNull: return {};
                case RecordType::ObjectNullMultiple256:
                    // Runs of nulls are allowed only among array items; elsewhere this leaves the
                    // switch and reaches the failure below it.
                    if (!inArray) break;
                    return {Value{}, std::int32_t{U8()}};
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) break;
                    const std::int32_t count = I32();
                    if (count < 0) Fail("negative null count " + std::to_string(count), start);
                    return {Value{}, count};
                }
                case RecordType::MemberReference: {
                    const std::int32_t id = I32();
                    if (id == 0) Fail("reference to object id 0", start);
                    // Noted with its offset and not looked up, as the object may be defined later
                    // in the stream.
                    m_References.emplace_back(id, start);
                    return {ObjectRef{id}, std::nullopt};
                }
                case RecordType::MemberPrimitiveTyped: return {ReadPrimitive(PrimitiveCode(false)), std::nullopt};
                default:
                    // An object defined in place becomes a reference to its id, so the holder
                    // looks the same whether the object was nested or defined elsewhere.
                    if (DefinesObject(type)) return {ObjectRef{ReadObjectRecord(type, start)}, std::nullopt};
                    break;
            }
            Fail("unexpected record type " + std::to_string(type) + " where a value was expected", start);
        }
    }

    // Reads array items that come as records until `total` of them are stored. One record gives
    // one item or a whole run of nulls, so the loop counts stored items and not records.
    void ReadItems(Object& array, std::uint64_t total) {
        const std::size_t at = m_Pos;
        if (total > m_ValuesLeft) Fail("an array of " + std::to_string(total) + " items is larger than a table file holds", at);
        // Runs of nulls make short records stand for many items, so reserve only what the bytes left can back.
        array.values.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(total, Remaining())));
        while (array.values.size() < total) {
            const std::size_t itemStart = m_Pos;
            ItemRecord item = ReadItemRecord(true);
            if (!item.nullRun) {
                TakeValues(1, itemStart);
                array.values.push_back(std::move(item.value));
                continue;
            }
            const auto run = static_cast<std::uint64_t>(*item.nullRun);
            // Written as a subtraction so the sum cannot overflow. With a total of 5 and 3 items
            // stored, a run of 2 fits and a run of 3 fails.
            if (run > total - array.values.size()) Fail("a run of " + std::to_string(run) + " nulls overruns its array", itemStart);
            TakeValues(static_cast<std::size_t>(run), itemStart);
            // The new items are default values, the same as a single null record gives.
            array.values.resize(array.values.size() + static_cast<std::size_t>(run));
        }
    }

    void ReadPrimitiveItems(Object& array, PrimitiveType type, std::uint64_t total) {
        const std::size_t at = m_Pos;
        // These items stand back to back without record bytes, so the whole array can be checked
        // before allocating: 1000 Int32 values need 4000 bytes.
        if (total * MinSize(type) > Remaining())
            Fail("an array of " + std::to_string(total) + " " + PrimitiveName(type) + " values is longer than the file", at);
        TakeValues(static_cast<std::size_t>(total), at);
        array.values.reserve(static_cast<std::size_t>(total));
        for (std::uint64_t i = 0; i < total; ++i) array.values.push_back(ReadPrimitive(type));
    }

    void ReadArraySinglePrimitive(Object& array) {
        array.kind = Object::Kind::Array;
        array.id = I32();
        // The length stands before the item type, so its size in bytes is not known yet;
        // ReadPrimitiveItems makes that check.
        const std::int32_t length = Count("array length", 0);
        const PrimitiveType type = PrimitiveCode(false);
        array.itemType = PrimitiveName(type);
        array.lengths = {length};
        ReadPrimitiveItems(array, type, static_cast<std::uint64_t>(length));
    }

    void ReadArraySingle(Object& array, const char* itemType) {
        array.kind = Object::Kind::Array;
        array.id = I32();
        // Not bounded by the bytes left, since a short null run can fill a long array. ReadItems
        // holds the length against the value budget instead.
        const std::int32_t length = Count("array length", 0);
        array.itemType = itemType;
        array.lengths = {length};
        ReadItems(array, static_cast<std::uint64_t>(length));
    }

    // Reads the general array record: shape, rank, a length per dimension, lower bounds for the
    // shapes that have them, the item type and then the items. Items of several dimensions are
    // stored as one flat list, so lengths 3 and 4 give 12 values, and a length of 0 gives none.
    void ReadBinaryArray(Object& array) {
        array.kind = Object::Kind::Array;
        array.id = I32();
        const std::size_t at = m_Pos;
        const std::uint8_t shape = U8();
        if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) Fail("unknown array shape " + std::to_string(shape), at);
        const std::int32_t rank = Count("array rank", 4);
        if (rank == 0) Fail("array rank 0", at);
        std::uint64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = Count("array length", 0);
            array.lengths.push_back(length);
            total *= static_cast<std::uint64_t>(length);
            // Past this the array could never be read anyway; stopping early keeps the product from overflowing.
            if (total > Reader::kMaxValues) Fail("an array of more than " + std::to_string(Reader::kMaxValues) + " items", at);
        }
        const auto arrayShape = static_cast<BinaryArrayType>(shape);
        if (arrayShape == BinaryArrayType::SingleOffset || arrayShape == BinaryArrayType::JaggedOffset ||
            arrayShape == BinaryArrayType::RectangularOffset) {
            Need(static_cast<std::size_t>(rank) * 4, "array lower bounds");
            // The lower bounds are read only to move past them; the Document does not keep them.
            for (std::int32_t i = 0; i < rank; ++i) I32();
        }
        const MemberType itemType = ReadAdditionalInfo(BinaryTypeCode());
        array.itemType = ItemTypeName(itemType);
        if (itemType.binaryType == BinaryType::Primitive) {
            ReadPrimitiveItems(array, itemType.primitive, total);
        } else {
            ReadItems(array, total);
        }
    }

    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Pos = 0;
    int mDepth = 0;
    std::size_t m_ValuesLeft = Reader::kMaxValues;
    // Layouts by the id of the object that declared them, shared with the objects that use them.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> m_Layouts;
    // Each reference's target id with the offset of its record, kept for the check at the end of
    // Run.
    std::vector<std::pair<std::int32_t, std::size_t>> m_References;
};

}  // namespace

// The Document is built only after the whole stream has passed, so a fault leaves no half-filled
// graph behind. The parts are moved, which leaves the parser of no further use.
Document Reader::Parse(std::span<const std::uint8_t> bytes) {
    Parser parser(bytes);
    parser.Run();
    Document document;
    document.m_RootId = parser.rootId;
    document.m_Objects = std::move(parser.objects);
    document.m_Index = std::move(parser.index);
    document.m_Libraries = std::move(parser.libraries);
    return document;
}

}  // namespace nrbf
