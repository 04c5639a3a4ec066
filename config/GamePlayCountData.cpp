/*
 * Derives the two id lists of a play-count band from their texts and names the stored fields. The
 * derived lists are left out of StoredFields, so they keep their defaults until DeserializeMember
 * runs.
 */
#include "config/GamePlayCountData.h"

#include <array>

#include "core/CommonFunction.h"

void GamePlayCountData::DeserializeMember() {
    NumberIDs = CommonFunction::GetListByStr(NumberStr);
    ShapeIDs = CommonFunction::GetListByStr(ShapeStr);
}

std::span<const StoredField<GamePlayCountData>> GamePlayCountData::StoredFields() {
    static const std::array<StoredField<GamePlayCountData>, 5> fields{{
        {"ID", &GamePlayCountData::ID},
        {"MinCount", &GamePlayCountData::MinCount},
        {"MaxCount", &GamePlayCountData::MaxCount},
        {"NumberStr", &GamePlayCountData::NumberStr},
        {"ShapeStr", &GamePlayCountData::ShapeStr},
    }};
    return fields;
}
