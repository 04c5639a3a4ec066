/*
 * Turns the object graph of a parsed table file into ordered JSON. Dump splits a class root into
 * its name, its plain fields and the entries of its m_Datas map, while Render writes a single
 * value. Both go through Renderer, whose Value, ObjectJson and Members call one another down the
 * graph and pass the depth along. The ids of the objects being written sit in m_Open, so a cycle
 * ends in a "$ref" instead of endless recursion.
 */
#include "tools/tablekit/TableJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace {

using nlohmann::ordered_json;
using nrbf::Document;
using nrbf::Object;
using nrbf::Value;

// A float as the shortest decimal that reads back as the same float, so 0.1f prints as 0.1.
ordered_json FloatJson(float value) {
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    // to_chars does not end its text, and strtod needs the zero byte added below. Widening 0.1f
    // directly would print 0.10000000149011612.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// Holds a reference to the document, which must therefore outlive it.
class Renderer {
public:
    explicit Renderer(const Document& document) : mDocument(document) {}

    ordered_json Value(const nrbf::Value& value, int depth) {
        return std::visit(
            [&](const auto& item) -> ordered_json {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
                else if constexpr (std::is_same_v<T, float>) return FloatJson(item);
                else if constexpr (std::is_same_v<T, double>) return std::isfinite(item) ? ordered_json(item) : ordered_json(nullptr);
                else if constexpr (std::is_same_v<T, nrbf::ObjectRef>) return ObjectJson(item.id, depth);
                else return item;
            },
            value);
    }

    // Relies on values running parallel to the layout's memberNames: values[i] belongs to
    // memberNames[i].
    ordered_json Members(const Object& object, int depth) {
        ordered_json members = ordered_json::object();
        for (std::size_t i = 0; i < object.layout->memberNames.size(); ++i)
            members[object.layout->memberNames[i]] = Value(object.values[i], depth + 1);
        return members;
    }

private:
    ordered_json ObjectJson(std::int32_t id, int depth) {
        const Object* object = mDocument.Find(id);
        if (object == nullptr) return {{"$ref", id}};
        // Strings are answered before the depth and cycle test, so they are written out even at
        // the limit.
        if (object->kind == Object::Kind::String) return object->text;
        if (depth >= TableJson::kMaxDepth || m_Open.contains(id)) return {{"$ref", id}};
        m_Open.insert(id);
        ordered_json json;
        if (object->kind == Object::Kind::Array) {
            json = ordered_json::array();
            for (const nrbf::Value& item : object->values) json.push_back(Value(item, depth + 1));
        } else {
            json = Members(*object, depth);
        }
        // m_Open holds just the current path. Taking the id out again lets an object shared by two
        // fields be written in full twice instead of passing for a cycle.
        m_Open.erase(id);
        return json;
    }

    const Document& mDocument;
    std::unordered_set<std::int32_t> m_Open;
};

}  // namespace

ordered_json TableJson::Render(const Document& document, const nrbf::Value& value) {
    return Renderer(document).Value(value, 0);
}

ordered_json TableJson::Dump(const Document& document) {
    Renderer renderer(document);
    ordered_json json;
    const Object* root = document.Root();
    if (root == nullptr) return json;
    if (root->kind != Object::Kind::Class) {
        // Wrapped as a reference so that ObjectJson handles an array or string root.
        json["root"] = renderer.Value(nrbf::ObjectRef{root->id}, 0);
        return json;
    }
    json["root_type"] = root->layout->name;
    json["root_fields"] = ordered_json::object();
    json["records"] = ordered_json::array();
    const Value* map = nullptr;
    for (std::size_t i = 0; i < root->layout->memberNames.size(); ++i) {
        const std::string& name = root->layout->memberNames[i];
        // A prefixed member name, such as "Base+m_Datas", counts as the map too.
        const bool isMap = name == "m_Datas" || name.ends_with("+m_Datas");
        if (isMap)
            map = &root->values[i];
        else
            json["root_fields"][name] = renderer.Value(root->values[i], 1);
    }
    const Object* dictionary = map ? document.Deref(*map) : nullptr;
    const Value* pairsValue = dictionary ? Document::Member(*dictionary, "KeyValuePairs") : nullptr;
    const Object* pairs = pairsValue ? document.Deref(*pairsValue) : nullptr;
    // Without a usable map the result still carries root_type, root_fields and an empty records
    // array.
    if (pairs == nullptr || pairs->kind != Object::Kind::Array) return json;
    for (const Value& item : pairs->values) {
        const Object* pair = document.Deref(item);
        if (pair == nullptr || pair->kind != Object::Kind::Class) continue;
        const Value* key = Document::Member(*pair, "key");
        const Value* value = Document::Member(*pair, "value");
        const Object* record = value ? document.Deref(*value) : nullptr;
        ordered_json entry;
        entry["key"] = key ? renderer.Value(*key, 1) : nullptr;
        if (record != nullptr && record->kind == Object::Kind::Class) {
            entry["type"] = record->layout->name;
            entry["fields"] = renderer.Members(*record, 1);
        } else {
            // A value that is no class object, such as a plain number, goes into fields as it is,
            // with a null type.
            entry["type"] = nullptr;
            entry["fields"] = value ? renderer.Value(*value, 1) : nullptr;
        }
        json["records"].push_back(std::move(entry));
    }
    return json;
}
