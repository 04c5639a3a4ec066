#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/NrbfTypes.h"

namespace nrbf {

// A class's metadata as the stream declares it once and later records reuse by id.
struct ClassLayout {
    std::string name;
    // 0 for system classes, which carry no library.
    std::int32_t libraryId = 0;
    std::vector<std::string> memberNames;
    // Empty for the record kinds that carry no member types.
    std::vector<MemberType> memberTypes;
};

// One object of the graph: a class instance, an array or a string.
struct Object {
    enum class Kind { Class, Array, String };

    Kind kind = Kind::Class;
    std::int32_t id = 0;
    // Offset of the record that defined the object.
    std::size_t offset = 0;
    std::shared_ptr<const ClassLayout> layout;
    // Member values in layout order, or array items in storage order.
    std::vector<Value> values;
    std::string text;
    // Arrays: the length of each dimension, and a readable name of the item type.
    std::vector<std::int32_t> lengths;
    std::string itemType;
};

// A whole object graph as read from one stream, references still by id.
class Document {
public:
    // The root object named by the header; null when the stream did not define it.
    const Object* Root() const;
    // The object of that id, or null.
    const Object* Find(std::int32_t id) const;
    // The object a value refers to, or null for any other value.
    const Object* Deref(const Value& value) const;
    // The value of a member by name; a member of a base class ("Base`1+name") also answers to its bare name.
    static const Value* Member(const Object& object, std::string_view name);
    // Every object in the order its record ended in the stream.
    const std::vector<Object>& Objects() const { return m_Objects; }
    // The library names by id.
    const std::map<std::int32_t, std::string>& Libraries() const { return m_Libraries; }

private:
    friend class Reader;

    std::int32_t m_RootId = 0;
    std::vector<Object> m_Objects;
    std::unordered_map<std::int32_t, std::size_t> m_Index;
    std::map<std::int32_t, std::string> m_Libraries;
};

}  // namespace nrbf
