#pragma once
#include <nlohmann/json.hpp>

#include "config/NrbfDocument.h"

// Any table file's object graph as JSON: the root's class and its other members, then each record of its
// m_Datas in file order with every field the file stores. Strings are UTF-8, null is null, nested objects
// are written out (a cycle, or nesting past a depth, as {"$ref": id}).
class TableJson {
public:
    static constexpr int kMaxDepth = 32;

    static nlohmann::ordered_json Dump(const nrbf::Document& document);
    // One value, objects written out.
    static nlohmann::ordered_json Render(const nrbf::Document& document, const nrbf::Value& value);
};
