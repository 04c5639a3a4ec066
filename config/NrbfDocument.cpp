/*
 * Looks objects up by id and members by name in a graph that has already been read. Find goes
 * through the index to a position in the object list, and Root and Deref build on it.
 */
#include "config/NrbfDocument.h"

namespace nrbf {

const Object* Document::Root() const { return Find(m_RootId); }

const Object* Document::Find(std::int32_t id) const {
    auto it = m_Index.find(id);
    return it == m_Index.end() ? nullptr : &m_Objects[it->second];
}

const Object* Document::Deref(const Value& value) const {
    const ObjectRef* ref = std::get_if<ObjectRef>(&value);
    return ref == nullptr ? nullptr : Find(ref->id);
}

const Value* Document::Member(const Object& object, std::string_view name) {
    if (object.kind != Object::Kind::Class || !object.layout) return nullptr;
    const std::vector<std::string>& names = object.layout->memberNames;
    for (std::size_t i = 0; i < names.size() && i < object.values.size(); ++i) {
        std::string_view member = names[i];
        if (member == name) return &object.values[i];
        // Only the part behind the last '+' is compared, so "Base`1+m_Datas" answers to "m_Datas".
        // The first match in layout order wins.
        const std::size_t plus = member.rfind('+');
        if (plus != std::string_view::npos && member.substr(plus + 1) == name) return &object.values[i];
    }
    return nullptr;
}

}  // namespace nrbf
