/*
 * Unfolds the line breaks of both display texts after loading, and pairs each stored member name
 * with the field that receives it.
 */
#include "config/ConstStringData.h"

#include <array>

#include "config/ConfigParse.h"

void ConstStringData::DeserializeMember() {
    CN = ConfigParse::ReplaceNewLineSymbol(CN);
    EN = ConfigParse::ReplaceNewLineSymbol(EN);
}

std::span<const StoredField<ConstStringData>> ConstStringData::StoredFields() {
    static const std::array<StoredField<ConstStringData>, 4> fields{{
        {"ID", &ConstStringData::ID},
        {"CN", &ConstStringData::CN},
        {"EN", &ConstStringData::EN},
        {"des", &ConstStringData::des},
    }};
    // The array is static, so the returned span stays valid.
    return fields;
}
