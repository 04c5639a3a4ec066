/*
 * Ties the stored column names to the row's members and builds its weight list. StoredFields binds
 * ten separate NumLv integers, and DeserializeMember copies them into NumberLv, so it must run
 * after they are filled.
 */
#include "config/NumberLevelData.h"

void NumberLevelData::DeserializeMember() {
    const std::array<std::int32_t, 10> weights{NumLv_1, NumLv_2, NumLv_3, NumLv_4, NumLv_5,
                                               NumLv_6, NumLv_7, NumLv_8, NumLv_9, NumLv_10};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Indexes start at 0 but levels at 1: i = 2 gives level 3 with the weight in NumLv_3.
        NumberLv[i].mLevel = static_cast<std::uint8_t>(i + 1);
        NumberLv[i].mWeight = weights[i];
    }
}

std::span<const StoredField<NumberLevelData>> NumberLevelData::StoredFields() {
    // Static, so the returned span stays valid after the call.
    static const std::array<StoredField<NumberLevelData>, 13> fields{{
        {"ID", &NumberLevelData::ID},
        {"ScoreMin", &NumberLevelData::ScoreMin},
        {"ScoreMax", &NumberLevelData::ScoreMax},
        {"NumLv_1", &NumberLevelData::NumLv_1},
        {"NumLv_2", &NumberLevelData::NumLv_2},
        {"NumLv_3", &NumberLevelData::NumLv_3},
        {"NumLv_4", &NumberLevelData::NumLv_4},
        {"NumLv_5", &NumberLevelData::NumLv_5},
        {"NumLv_6", &NumberLevelData::NumLv_6},
        {"NumLv_7", &NumberLevelData::NumLv_7},
        {"NumLv_8", &NumberLevelData::NumLv_8},
        {"NumLv_9", &NumberLevelData::NumLv_9},
        {"NumLv_10", &NumberLevelData::NumLv_10},
    }};
    return fields;
}
