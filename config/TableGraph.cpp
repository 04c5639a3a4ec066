/*
 * Checks and unpacks the object graph of a table file, throwing a FormatError where the graph does
 * not have the expected form. The object from Root feeds Entries, whose records in turn feed one
 * ReadField call per stored field. Stored values are loosely typed, so members are fetched through
 * RequireMember and whole numbers pass through Integer before they are narrowed. The ReadField
 * overloads assign their output only after these checks, so a throw leaves it as it was.
 */
#include "config/TableGraph.h"

#include <optional>
#include <limits>

#include "config/NrbfFormatError.h"

namespace {

using nrbf::Document;
using nrbf::FormatError;
using nrbf::Object;
using nrbf::Value;

// An absent member throws, while a member that is present but null comes back as a value, which
// lets callers read null as empty where they allow it.
const Value& RequireMember(const Object& object, std::string_view name, std::string_view context) {
    const Value* value = Document::Member(object, name);
    if (value == nullptr)
        throw FormatError(std::string(context) + " has no member " + std::string(name), object.offset);
    return *value;
}

// Words a value for error texts. The inline alternatives are tested first, so only what remains
// goes through Deref, where a null result means the reference leads nowhere.
std::string Describe(const Document& document, const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return "null";
    if (std::holds_alternative<bool>(value)) return "a Boolean";
    if (std::holds_alternative<std::int64_t>(value) || std::holds_alternative<std::uint64_t>(value)) return "an integer";
    if (std::holds_alternative<float>(value) || std::holds_alternative<double>(value)) return "a floating-point number";
    if (std::holds_alternative<std::string>(value)) return "a character";
    const Object* object = document.Deref(value);
    if (object == nullptr) return "a dangling reference";
    switch (object->kind) {
        case Object::Kind::String: return "a string";
        case Object::Kind::Array: return "an array";
        case Object::Kind::Class: return "an object of " + object->layout->name;
    }
    return "a value";
}

// The value as a whole number within [low, high], or nothing.
std::optional<std::int64_t> Integer(const Value& value, std::int64_t low, std::int64_t high) {
    if (const auto* s = std::get_if<std::int64_t>(&value)) {
        if (*s >= low && *s <= high) return *s;
    } else if (const auto* u = std::get_if<std::uint64_t>(&value)) {
        // Only the upper bound matters here, as every caller passes a low of zero or less.
        // Comparing as unsigned keeps a value above the signed 64-bit range from turning negative
        // and slipping through.
        if (*u <= static_cast<std::uint64_t>(high)) return static_cast<std::int64_t>(*u);
    }
    return std::nullopt;
}

std::string FieldContext(const Object& record, std::string_view name) {
    return "field " + std::string(name) + " of " + record.layout->name;
}

// Uses the limits of T as the accepted range, so the cast at the end cannot lose anything: for
// Byte, 255 is read, while 256 or -1 throws.
template <typename T>
void ReadInteger(const Document& document, const Object& record, std::string_view name, T& out, const char* typeName) {
    const Value& value = RequireMember(record, name, record.layout->name);
    const auto number = Integer(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (!number)
        throw FormatError(FieldContext(record, name) + " should be " + typeName + " but holds " + Describe(document, value),
                          record.offset);
    out = static_cast<T>(*number);
}

}  // namespace

std::string_view TableGraph::SimpleName(std::string_view className) {
    // Generic arguments go first because they may contain dots of their own. For example,
    // A.B+C[[D.E]] becomes A.B+C here and C after the cut at the last dot or plus sign.
    className = className.substr(0, className.find('['));
    const std::size_t cut = className.find_last_of(".+");
    return cut == std::string_view::npos ? className : className.substr(cut + 1);
}

const Object& TableGraph::Root(const Document& document, std::string_view tableName) {
    const Object* root = document.Root();
    if (root == nullptr || root->kind != Object::Kind::Class)
        throw FormatError("the root object is not a class instance", root ? root->offset : 0);
    if (SimpleName(root->layout->name) != tableName)
        throw FormatError("the root is " + root->layout->name + ", not the table class " + std::string(tableName),
                          root->offset);
    return *root;
}

// Entries keep pointers to the record objects, not copies. Duplicate keys are neither merged nor
// rejected here; both entries are returned.
std::vector<TableGraph::Entry> TableGraph::Entries(const Document& document, const Object& root,
                                                   std::string_view recordName) {
    const Object* map = document.Deref(RequireMember(root, "m_Datas", root.layout->name));
    if (map == nullptr || map->kind != Object::Kind::Class)
        throw FormatError("m_Datas of " + root.layout->name + " is not a dictionary", root.offset);
    const Value& pairsValue = RequireMember(*map, "KeyValuePairs", map->layout->name);
    std::vector<Entry> entries;
    // A dictionary that never held an entry stores no pair array at all.
    if (std::holds_alternative<std::monostate>(pairsValue)) return entries;
    const Object* pairs = document.Deref(pairsValue);
    if (pairs == nullptr || pairs->kind != Object::Kind::Array)
        throw FormatError("KeyValuePairs of m_Datas is not an array", map->offset);
    entries.reserve(pairs->values.size());
    for (const Value& item : pairs->values) {
        const Object* pair = document.Deref(item);
        if (pair == nullptr || pair->kind != Object::Kind::Class)
            throw FormatError("an item of KeyValuePairs is not a key/value pair", pairs->offset);
        // Keys from 0 to 4294967295 pass, so the narrowing to 32 bits below keeps the value.
        const auto key = Integer(RequireMember(*pair, "key", "a key/value pair"), 0, std::numeric_limits<std::uint32_t>::max());
        if (!key) throw FormatError("a key of m_Datas is not an unsigned 32-bit integer", pair->offset);
        const Value& recordValue = RequireMember(*pair, "value", "a key/value pair");
        const Object* record = document.Deref(recordValue);
        if (record == nullptr || record->kind != Object::Kind::Class)
            throw FormatError("the record of key " + std::to_string(*key) + " is " + Describe(document, recordValue),
                              pair->offset);
        // Compares only the simple name, so the record class may sit in any namespace or outer
        // class.
        if (SimpleName(record->layout->name) != recordName)
            throw FormatError("the record of key " + std::to_string(*key) + " is a " + record->layout->name + ", not a " +
                                  std::string(recordName),
                              record->offset);
        entries.push_back({static_cast<std::uint32_t>(*key), record});
    }
    return entries;
}

void TableGraph::ReadField(const Document& document, const Object& record, std::string_view name, std::uint32_t& out) {
    ReadInteger(document, record, name, out, "UInt32");
}

void TableGraph::ReadField(const Document& document, const Object& record, std::string_view name, std::int32_t& out) {
    ReadInteger(document, record, name, out, "Int32");
}

void TableGraph::ReadField(const Document& document, const Object& record, std::string_view name, std::uint8_t& out) {
    ReadInteger(document, record, name, out, "Byte");
}

// Takes a float as it is, a double with rounding, and a whole number only within plus or minus
// 16777216 (2 to the 24th), the span in which a float holds every integer exactly; 16777217
// throws.
void TableGraph::ReadField(const Document& document, const Object& record, std::string_view name, float& out) {
    const Value& value = RequireMember(record, name, record.layout->name);
    if (const auto* single = std::get_if<float>(&value)) {
        out = *single;
    } else if (const auto* dbl = std::get_if<double>(&value)) {
        out = static_cast<float>(*dbl);
    } else if (const auto number = Integer(value, -(std::int64_t{1} << 24), std::int64_t{1} << 24)) {
        out = static_cast<float>(*number);
    } else {
        throw FormatError(FieldContext(record, name) + " should be Single but holds " + Describe(document, value),
                          record.offset);
    }
}

void TableGraph::ReadField(const Document& document, const Object& record, std::string_view name, std::string& out) {
    const Value& value = RequireMember(record, name, record.layout->name);
    // Null has to be caught before Deref, because the check below treats anything that is not a
    // string object as an error.
    if (std::holds_alternative<std::monostate>(value)) {
        out.clear();
        return;
    }
    const Object* text = document.Deref(value);
    if (text == nullptr || text->kind != Object::Kind::String)
        throw FormatError(FieldContext(record, name) + " should be String but holds " + Describe(document, value),
                          record.offset);
    out = text->text;
}
