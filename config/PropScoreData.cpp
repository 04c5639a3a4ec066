/*
 * Binds a reward row's stored columns and derives PropType, which has no column of its own, from
 * pType once that is filled.
 */
#include "config/PropScoreData.h"

#include <array>

void PropScoreData::DeserializeMember() { PropType = static_cast<GamePropType>(pType); }

std::span<const StoredField<PropScoreData>> PropScoreData::StoredFields() {
    static const std::array<StoredField<PropScoreData>, 4> fields{{
        {"ID", &PropScoreData::ID},
        {"TreeNum", &PropScoreData::TreeNum},
        {"pType", &PropScoreData::pType},
        {"Num", &PropScoreData::Num},
    }};
    return fields;
}
